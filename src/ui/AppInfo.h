#pragma once

namespace AppInfo {
// The main window's title.
extern const char* const Title;
}
