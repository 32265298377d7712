#pragma once

class QApplication;

namespace AppInfo {
// The main window's title.
extern const char* const Title;

// The pixel size of the application's default text on the screen.
constexpr int TextPixels = 14;

// The program's fixed look: Fusion style, a light palette that a dark
// desktop theme cannot turn dark, and DejaVu Sans at pixel sizes (the
// default font given in points, at TextPixels on the primary screen).
void ApplyLook(QApplication& app);
} // namespace AppInfo
