#pragma once

class QApplication;

namespace AppInfo {
// The main window's title.
extern const char* const Title;

// The program's fixed look: Fusion style, a light palette that a dark
// desktop theme cannot turn dark, and DejaVu Sans at pixel sizes.
void ApplyLook(QApplication& app);
} // namespace AppInfo
