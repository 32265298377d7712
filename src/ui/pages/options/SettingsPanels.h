#pragma once
// The titled panels that the options page and the first-run overview's
// settings step both show: the tense groups with their tenses, the three
// window sizes, the text-size box, and a panel holding one centred control.
// Plain arithmetic on a panel's rectangle, the text metrics and the
// controls' sizes; each page decides where its panels stand.

#include <QLine>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace SettingsPanels {

// The four tense groups: their tense names, in drawing order.
const std::array<std::vector<QString>, 4>& GroupTenses();
// The tense codes of each group.
const std::array<std::vector<int>, 4>& GroupTenseCodes();

// The window sizes of the three size presets (width x height).
QSize PresetSize(int index);

// The note under the size buttons when the size chosen was cut to fit the
// screen: it says so and gives the size the window has.
QString CutNote(QSize used);

struct Panel {
    QRect rect; // canvas coordinates
    QString title;
};

// A text drawn on the page: its left end and baseline, canvas coordinates.
struct Text {
    int x;
    int baseline;
    QString text;
};

// What every panel's arithmetic measures with.
struct Metrics {
    QPoint origin;                                  // the canvas's top-left corner in window coordinates
    int th = 0;                                     // text height at the main text size
    int headHeight = 20;                            // title band height
    std::function<int(const QString&)> stringWidth; // at the main text size
};

// The tense panel: a band per group, its box centred in the band and the
// group's tenses listed beside it; lines between the bands.
struct TensePanel {
    std::vector<QLine> separators; // canvas coordinates
    std::vector<Text> texts;       // the 16 tense names, group by group
    std::array<QPoint, 4> boxes{}; // window coordinates
};
TensePanel LayOutTensePanel(const QRect& panel, const Metrics& m, const std::array<QSize, 4>& boxes);

// The size panel: the three preset buttons in one column sharing the left
// edge that centres the first, and a note below them.
struct SizePanel {
    std::array<QPoint, 3> radios{}; // window coordinates
    Text note;
};
SizePanel LayOutSizePanel(const QRect& panel, const Metrics& m, const std::array<QSize, 3>& radios,
                          const QString& note);

// The text-size panel: the spinner box, its arrows inside its right edge,
// and a note below. `held` is where the arrows stand while the learner is
// using them (the pointer on them): they stay there as the text grows or
// shrinks and the box widens to their left, so the next click lands on
// them again; where the box would then leave the panel below its title
// band, the panel is laid out afresh.
struct FontPanel {
    QPoint spinCanvas; // window coordinates
    QPoint spinner;
    Text note;
};
FontPanel LayOutFontPanel(const QRect& panel, const Metrics& m, QSize spinCanvas, QSize spinner,
                          std::optional<QPoint> held = std::nullopt);

// A control centred in a panel below its title band (window coordinates).
QPoint CentreBelowBand(const QRect& panel, const Metrics& m, QSize control);

} // namespace SettingsPanels
