#pragma once
// Judges every text drawn through Graphics against the box it stands in,
// as a learner sees it: the box is what the fine (one-pixel) lines and
// frames drawn round the text enclose, or the surface's own edges; thicker
// strokes mark things over what is boxed (a found word's ring, a checked
// cell) and make no box. A text fails when it is wider or taller than its
// box, when its letters cross the box's edge, or when they run into
// another text; one pixel (one point on paper) is allowed each time.
// Pictures drawn into a surface bring their lines and texts along.
//
// Also judges the page's controls: a caption, label, list row (shown or
// scrolled away) or entry text that needs more room than its control gives
// it, a control cut by the edge of what holds it, and one lying over
// another. Header-only.

#include "ui/layout/Controls.h"
#include "ui/shell/Graphics.h"
#include "ui/shell/GraphicsTrace.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPrinter>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTableWidget>
#include <QWidget>

#include <algorithm>
#include <map>
#include <vector>

namespace FitCheck {

constexpr int Slack = 1; // pixels (points on paper) a text may overrun

struct Surface {
    QString name;
    QRect bounds;
    std::vector<QRect> rules;
    std::vector<TracedText> texts;
};

// The box a text stands in: the nearest rule on each side of a point in
// its first line's letters, or the surface's edge. Interior pixels only.
inline QRect BoxAround(const Surface& s, QPoint a)
{
    int left = s.bounds.left() - 1, right = s.bounds.right() + 1;
    int top = s.bounds.top() - 1, bottom = s.bounds.bottom() + 1;
    for (const QRect& r : s.rules) {
        if (r.top() <= a.y() && a.y() <= r.bottom()) {
            if (r.right() < a.x()) left = std::max(left, r.right());
            if (r.left() > a.x()) right = std::min(right, r.left());
        }
        if (r.left() <= a.x() && a.x() <= r.right()) {
            if (r.bottom() < a.y()) top = std::max(top, r.bottom());
            if (r.top() > a.y()) bottom = std::min(bottom, r.top());
        }
    }
    return QRect(QPoint(left + 1, top + 1), QPoint(right - 1, bottom - 1));
}

// What is wrong with the texts of one surface, one line each.
inline QStringList Judge(const Surface& s)
{
    QStringList faults;
    auto where = [&s](const TracedText& t) {
        return QStringLiteral("%1: \"%2\" (%3 px%4) at %5,%6")
            .arg(s.name, t.text)
            .arg(t.size)
            .arg(t.bold ? QStringLiteral(" bold") : QString())
            .arg(t.origin.x())
            .arg(t.origin.y());
    };
    std::vector<const TracedText*> shown;
    for (const TracedText& t : s.texts) {
        const QString trimmed = t.text.trimmed();
        if (trimmed.isEmpty()) continue;
        const QPoint anchor(t.ink.center().x(), t.origin.y() - t.ascent / 3);
        const QRect box = BoxAround(s, anchor);
        const int height = t.ascent + t.descent;
        // The letters' width: blanks round a text are its own margin.
        const int width = t.ink.width();
        if (box.width() <= 0 || box.height() <= 0) {
            faults << where(t) + QStringLiteral(" is drawn on a line");
            continue;
        }
        const QString boxed = QStringLiteral(" (box %1,%2 %3x%4, letters %5,%6 %7x%8)")
                                  .arg(box.x())
                                  .arg(box.y())
                                  .arg(box.width())
                                  .arg(box.height())
                                  .arg(t.ink.x())
                                  .arg(t.ink.y())
                                  .arg(t.ink.width())
                                  .arg(t.ink.height());
        if (width > box.width() + Slack)
            faults << where(t) + QStringLiteral(" is %1 wide in a box %2 wide").arg(width).arg(box.width()) + boxed;
        if (height > box.height() + Slack)
            faults << where(t) + QStringLiteral(" is %1 high in a box %2 high").arg(height).arg(box.height()) + boxed;
        else if (!box.adjusted(-Slack, -Slack, Slack, Slack).contains(t.ink))
            faults << where(t) + QStringLiteral(" crosses its box") + boxed;
        shown.push_back(&t);
    }
    // Letters of two texts on top of each other (a text drawn again in the
    // same place is one text).
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const TracedText& a = *shown[i];
            const TracedText& b = *shown[j];
            if (a.origin == b.origin) continue;
            const QRect overlap = a.ink.intersected(b.ink);
            if (overlap.width() > Slack && overlap.height() > Slack)
                faults << where(a) + QStringLiteral(" runs into \"%1\"").arg(b.text);
        }
    return faults;
}

// Records every surface while it is installed; a surface is judged when
// it closes (or its printer turns the page). Pictures are judged where
// they are drawn.
class Recorder : public GraphicsTrace {
public:
    Recorder() { GraphicsTraces::Install(this); }
    ~Recorder() override
    {
        GraphicsTraces::Install(nullptr);
    }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // What the case being drawn is called, put before each fault.
    void SetCase(const QString& name) { case_ = name; }
    // Surfaces closed while not judging are only followed (pictures keep
    // what was drawn into them).
    void SetJudging(bool on) { judging_ = on; }
    const QStringList& Faults() const { return faults_; }
    void Clear() { faults_.clear(); }
    int TextsJudged() const { return judged_; }

    void Opened(const Graphics* g, const QPaintDevice* device, QSize size) override
    {
        Open& o = open_[g];
        o.device = device;
        o.picture = IsPicture(device);
        o.page = 1;
        o.surface = Surface();
        o.surface.bounds = QRect(QPoint(0, 0), size);
        o.surface.name = NameOf(device);
        if (o.picture) pictures_[device] = g;
    }

    void Closed(const Graphics* g) override
    {
        auto it = open_.find(g);
        if (it == open_.end()) return;
        if (!it->second.picture) finish(it->second);
        else if (pictures_[it->second.device] == g) pictures_.erase(it->second.device);
        open_.erase(it);
    }

    void NewPage(const Graphics* g) override
    {
        Open& o = session(g);
        finish(o);
        o.surface.rules.clear();
        o.surface.texts.clear();
        ++o.page;
    }

    // Only fine rules make boxes: thicker ones mark things on a page
    // (a found word's ring, a checked cell) over what is already boxed.
    void Rule(const Graphics* g, const QRect& pixels, int penWidth) override
    {
        if (penWidth == 1) session(g).surface.rules.push_back(pixels);
    }

    void Text(const Graphics* g, const TracedText& t) override { session(g).surface.texts.push_back(t); }

    void Picture(const Graphics* g, const QPaintDevice* picture, const QRect& target) override
    {
        auto p = pictures_.find(picture);
        if (p == pictures_.end()) return;
        const Surface& from = open_[p->second].surface;
        Surface& to = session(g).surface;
        const QPoint d = target.topLeft();
        for (const QRect& r : from.rules) to.rules.push_back(r.translated(d));
        for (TracedText t : from.texts) {
            t.origin += d;
            t.ink.translate(d);
            to.texts.push_back(t);
        }
    }

private:
    struct Open {
        const QPaintDevice* device = nullptr;
        bool picture = false;
        int page = 1;
        Surface surface;
    };

    static bool IsPicture(const QPaintDevice* d)
    {
        return d && (d->devType() == QInternal::Image || d->devType() == QInternal::Pixmap);
    }

    static QString NameOf(const QPaintDevice* d)
    {
        if (!d) return QStringLiteral("?");
        if (d->devType() == QInternal::Widget) {
            if (const auto* w = dynamic_cast<const QWidget*>(d)) return w->objectName();
        }
        if (d->devType() == QInternal::Printer) return QStringLiteral("printed page");
        return QStringLiteral("picture");
    }

    Open& session(const Graphics* g)
    {
        auto it = open_.find(g);
        if (it != open_.end()) return it->second;
        // A surface opened before the recorder: judged against its texts' own extent.
        Open& o = open_[g];
        o.surface.name = QStringLiteral("surface");
        o.surface.bounds = QRect(-100000, -100000, 200000, 200000);
        return o;
    }

    void finish(Open& o)
    {
        if (!judging_) return;
        Surface s = o.surface;
        if (o.device && o.device->devType() == QInternal::Printer)
            s.name = QStringLiteral("printed page %1").arg(o.page);
        judged_ += int(s.texts.size());
        for (const QString& f : Judge(s)) faults_ << case_ + QStringLiteral(" | ") + f;
    }

    std::map<const Graphics*, Open> open_;
    std::map<const QPaintDevice*, const Graphics*> pictures_;
    QStringList faults_;
    QString case_;
    bool judging_ = true;
    int judged_ = 0;
};

// --- Controls ----------------------------------------------------------------

// The room a button's style leaves for its caption.
inline QRect CaptionRoom(const QAbstractButton* b)
{
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    QStyle::SubElement e = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(b)) e = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(b)) e = QStyle::SE_RadioButtonContents;
    return b->style()->subElementRect(e, &o, b);
}

// The shown controls inside `page` whose text needs more room than they
// give it: captions, labels, list rows, entry boxes and pop-up menus.
inline QStringList ControlFaults(QWidget* page, const QString& where)
{
    QStringList faults;
    if (!page) return faults;
    auto fault = [&](const QWidget* w, const QString& text, const QString& what) {
        faults << QStringLiteral("%1 | %2 \"%3\" %4").arg(where, w->objectName(), text, what);
    };
    auto size = [](int needW, int needH, const QRect& room) {
        return QStringLiteral("needs %1x%2, has %3x%4").arg(needW).arg(needH).arg(room.width()).arg(room.height());
    };
    auto isControl = [](const QWidget* w) {
        return w->isVisible() && !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"));
    };
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (!isControl(w)) continue;
        // A control cut by the edge of what holds it, or lying over a
        // neighbour's text (controls that share an edge overlap by a pixel;
        // canvases lie under the controls by design).
        const QWidget* parent = w->parentWidget();
        const bool canvas = dynamic_cast<const Canvas*>(w) != nullptr;
        if (parent && !parent->rect().adjusted(-Slack, -Slack, Slack, Slack).contains(w->geometry()))
            fault(w, QString(), QStringLiteral("at %1,%2 %3x%4 reaches past %5 (%6x%7)").arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height()).arg(parent->objectName()).arg(parent->width()).arg(parent->height()));
        if (parent && !canvas)
            for (const QObject* o : parent->children()) {
                const auto* other = qobject_cast<const QWidget*>(o);
                if (!other || other == w || !isControl(other) || dynamic_cast<const Canvas*>(other)) continue;
                if (other->objectName() >= w->objectName()) continue; // each pair once
                const QRect both = w->geometry().intersected(other->geometry());
                if (both.width() > Slack && both.height() > Slack)
                    fault(w, QString(), QStringLiteral("lies over %1").arg(other->objectName()));
            }
        const QFontMetrics fm = w->fontMetrics();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (b->text().isEmpty()) continue;
            const QRect room = CaptionRoom(b);
            const int needW = fm.horizontalAdvance(b->text());
            const int needH = fm.height();
            if (needW > room.width() + Slack || needH > room.height() + Slack)
                fault(w, b->text(), size(needW, needH, room));
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->text().isEmpty() || l->wordWrap()) continue;
            const QRect room = l->contentsRect();
            const QSize need = fm.size(0, l->text());
            if (need.width() > room.width() + Slack || need.height() > room.height() + Slack)
                fault(w, l->text(), size(need.width(), need.height(), room));
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // The box shows its text centred in its contents less a pixel
            // above and below, cut at its contents' edges.
            QStyleOptionFrame o;
            o.initFrom(e);
            o.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
            const QRect room = e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e);
            const int needH = qMax(fm.height(), fm.boundingRect(e->text()).height());
            const int top = room.y() + 1 + (room.height() - 2 - needH + 1) / 2;
            const int cut = qMax(0, room.top() - top) + qMax(0, top + needH - 1 - room.bottom());
            if (cut > Slack) fault(w, e->text(), size(fm.horizontalAdvance(e->text()), needH, room));
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            QStyleOptionComboBox o;
            o.initFrom(c);
            o.editable = c->isEditable();
            const QRect room = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
            const int needW = fm.horizontalAdvance(c->currentText());
            if (needW > room.width() + Slack || fm.height() > room.height() + Slack)
                fault(w, c->currentText(), size(needW, fm.height(), room));
        } else if (auto* t = qobject_cast<QTableWidget*>(w)) {
            // Every row, shown or scrolled away: each is the same height.
            for (int r = 0; r < t->rowCount(); ++r)
                for (int k = 0; k < t->columnCount(); ++k) {
                    const QTableWidgetItem* item = t->item(r, k);
                    if (!item || item->text().isEmpty() || t->isColumnHidden(k)) continue;
                    const QRect cell(0, 0, t->columnWidth(k), t->rowHeight(r));
                    const QFontMetrics ifm(item->data(Qt::FontRole).isValid() ? item->font() : t->font());
                    // The view's own margin on each side of a cell's text.
                    const int margin = t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1;
                    const QRect room = cell.adjusted(margin, 0, -margin, 0);
                    const int needW = ifm.horizontalAdvance(item->text());
                    if (needW > room.width() + Slack || ifm.height() > room.height() + Slack)
                        fault(w, item->text(), size(needW, ifm.height(), room));
                }
        }
    }
    return faults;
}

} // namespace FitCheck
