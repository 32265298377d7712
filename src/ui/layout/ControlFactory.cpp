// Building the window's controls from the control table: create each control
// (an array element with its index) inside the container that holds it and
// put it in its window member, register it, set the move buttons' pictures,
// apply its property records one by one, and bind its events to the window's
// handlers.

#include "ui/layout/MemberOf.h"

#include <QButtonGroup>
#include <QHash>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <unordered_map>

#include "ui/shell/Graphics.h"
#include "ui/shell/Pictures.h"
#include "ui/shell/ControlsReady.h"
#include "ui/shell/PagePanels.h"
#include "ui/shell/TextBoxes.h"

namespace {

[[noreturn]] void Fail(const QString& what)
{
    throw std::runtime_error(what.toStdString());
}

QString Describe(const ControlRow& row)
{
    const QString name = QString::fromUtf8(row.member.name);
    return row.index == kNoIndex ? name : QStringLiteral("%1(%2)").arg(name).arg(row.index);
}

// Which kinds raise which events.
bool KindRaises(Kind k, Event e)
{
    switch (e) {
    case Event::Action:
        return k == Kind::CheckBox || k == Kind::RadioButton || k == Kind::BevelButton || k == Kind::PushButton;
    case Event::MouseDown: return k == Kind::Canvas || k == Kind::EditField;
    case Event::Paint:
    case Event::MouseUp:
    case Event::MouseDrag: return k == Kind::Canvas;
    case Event::KeyDown: return k == Kind::EditField || k == Kind::Canvas || k == Kind::Listbox;
    case Event::TextChange: return k == Kind::EditField;
    case Event::Change: return k == Kind::PagePanel || k == Kind::Listbox || k == Kind::PopupMenu;
    case Event::Down:
    case Event::Up: return k == Kind::UpDownArrows;
    case Event::GotFocus: return k == Kind::Listbox;
    case Event::Open: return k == Kind::PagePanel;
    }
    return false;
}

void Bind(WndMain* w, Control* c, const Binding& b)
{
    const int i = c->Index;
    ControlHooks& hk = c->Hooks;
    // A handler waits for nothing here: the members it reaches controls
    // through create what is still waiting, and the verb table waits for its
    // own build.
    std::function<void()> plain;
    if (auto h = std::get_if<bind::Plain>(&b.handler))
        plain = [w, h = *h] { (w->*h)(); };
    else if (auto h = std::get_if<bind::PlainIdx>(&b.handler))
        plain = [w, h = *h, i] { (w->*h)(i); };

    switch (b.event) {
    case Event::Action: hk.action = plain; break;
    case Event::TextChange: hk.textChange = plain; break;
    case Event::Change: hk.change = plain; break;
    case Event::Down: hk.down = plain; break;
    case Event::Up: hk.up = plain; break;
    case Event::GotFocus: hk.gotFocus = plain; break;
    case Event::Open: hk.open = plain; break;
    case Event::Paint: {
        QWidget* surface = c->Widget();
        if (auto h = std::get_if<bind::PaintFn>(&b.handler))
            hk.paint = [w, h = *h, surface] {
                Graphics g(surface);
                (w->*h)(g);
            };
        else if (auto h = std::get_if<bind::PaintIdx>(&b.handler))
            hk.paint = [w, h = *h, i, surface] {
                Graphics g(surface);
                (w->*h)(i, g);
            };
        break;
    }
    case Event::MouseDown:
        if (auto h = std::get_if<bind::MouseFn>(&b.handler))
            hk.mouseDown = [w, h = *h](int x, int y) {
                return (w->*h)(x, y);
            };
        else if (auto h = std::get_if<bind::MouseIdx>(&b.handler))
            hk.mouseDown = [w, h = *h, i](int x, int y) {
                return (w->*h)(i, x, y);
            };
        break;
    case Event::KeyDown:
        if (auto h = std::get_if<bind::KeyFn>(&b.handler))
            hk.keyDown = [w, h = *h](const QString& k) {
                return (w->*h)(k);
            };
        else if (auto h = std::get_if<bind::KeyIdx>(&b.handler))
            hk.keyDown = [w, h = *h, i](const QString& k) {
                return (w->*h)(i, k);
            };
        break;
    case Event::MouseUp:
        if (auto h = std::get_if<bind::PointFn>(&b.handler))
            hk.mouseUp = [w, h = *h](int x, int y) {
                (w->*h)(x, y);
            };
        break;
    case Event::MouseDrag:
        if (auto h = std::get_if<bind::PointFn>(&b.handler))
            hk.mouseDrag = [w, h = *h](int x, int y) {
                (w->*h)(x, y);
            };
        break;
    }
}

QPixmap MovePicture(RowPicture p)
{
    return p == RowPicture::ArrowRight ? ArrowRight() : ArrowLeft();
}

// The page panel index of a row's page; -1 for the window's own controls
// (TopCanvas, Pages, TopBtn), which come with the start pages.
int PageOf(const ControlRow& row)
{
    return Panel::OfTabPanelIndex(row.tabPanelIndex);
}

bool OnStartPage(const ControlRow& row)
{
    return PageOf(row) < 0 || ControlsReady::IsStartPage(PageOf(row));
}

// The container a control's records name: its InitialParent, read with the
// TabPanelIndex that stands before it; nullptr when it names none.
QWidget* ContainerOf(const PropertyList& records, const std::function<QWidget*(const QString&, int)>& resolve)
{
    int tabPanel = 0;
    for (const PropRecord& r : records) {
        if (r.name == "TabPanelIndex")
            tabPanel = r.value.Int();
        else if (r.name == "InitialParent")
            return resolve(r.value.Str(), tabPanel);
    }
    return nullptr;
}

// Each control's place in the creation order.
int CreationPosition(const QString& name, int index)
{
    static const QHash<std::pair<QString, int>, int> positions = [] {
        QHash<std::pair<QString, int>, int> m;
        int n = 0;
        for (const ControlRow* row : CreationOrder())
            m.insert(std::make_pair(QString::fromUtf8(row->member.name), row->index), n++);
        return m;
    }();
    return positions.value({name, index}, int(positions.size()));
}

} // namespace

QWidget* WndMain::resolveParent(const QString& name, int tabPanelIndex) const
{
    if (name.isEmpty())
        return const_cast<WndMain*>(this);
    if (name == QLatin1String("Pages")) {
        PagePanel* pages = Pages.IfCreated();
        const int page = Panel::OfTabPanelIndex(tabPanelIndex);
        if (!pages || page < 0 || page >= pages->PanelCount())
            return nullptr;
        return pages->Page(page);
    }
    const qsizetype dollar = name.indexOf(QLatin1Char('$'));
    Control* c = nullptr;
    if (dollar >= 0) {
        bool ok = false;
        const int index = name.mid(dollar + 1).toInt(&ok);
        if (ok)
            c = FindControl(name.left(dollar), index);
    } else {
        c = FindControl(name);
    }
    return c ? c->Widget() : nullptr;
}

Control* WndMain::createOne(const ControlRow& row)
{
    QString error;
    const PropertyList records = RowRecords(row, &error);
    if (!error.isEmpty())
        Fail(error);

    // 1-2. A new instance, made inside the container its InitialParent names,
    // so that the records that show it never show it on the window first (on
    // a window already on the screen, that would be a pointer query and a
    // synthetic enter and leave per control); an array element gets its index
    // on construction.
    const std::function<QWidget*(const QString&, int)> resolver = [this](const QString& n, int tabPanel) {
        return resolveParent(n, tabPanel);
    };
    QWidget* parent = ContainerOf(records, resolver);
    if (!parent)
        Fail(QStringLiteral("%1: cannot set InitialParent").arg(Describe(row)));
    const ControlMember& member = row.member;
    const bool inArray = member.elements > 0;
    if (inArray != (row.index != kNoIndex) || (inArray && (row.index < 0 || row.index >= member.elements)))
        Fail(QStringLiteral("%1: no such element of its member").arg(Describe(row)));
    const QString name = QString::fromUtf8(member.name);
    if (registry_.contains({name, row.index}))
        Fail(QStringLiteral("%1 created twice").arg(Describe(row)));
    // Its window member holds it from here on.
    Control* c = member.create(*this, row.index, parent);

    // 3. Registered under its name (and index).
    registry_.insert({name, row.index}, c);
    madeRows_.insert(&row);
    c->Name = name;
    created_.push_back(c);
    c->Widget()->setObjectName(row.index == kNoIndex ? name : QStringLiteral("%1$%2").arg(name).arg(row.index));
    if (auto* radio = dynamic_cast<RadioButton*>(c); radio && row.index != kNoIndex) {
        // One exclusive group per radio-button array.
        QButtonGroup*& group = radioGroups_[name];
        if (!group)
            group = new QButtonGroup(this);
        group->addButton(radio);
    }

    // 4. The move buttons' pictures, before the block.
    if (row.picture != RowPicture::None)
        static_cast<BevelButton*>(c)->SetIcon(MovePicture(row.picture));

    // 5. The block, record by record.
    for (const PropRecord& r : records)
        if (!c->ApplyRecord(r, resolver))
            Fail(QStringLiteral("%1: cannot set %2").arg(Describe(row), QString::fromLatin1(r.name)));

    // 6. The events, in the row's order.
    for (const Binding& b : row.bindings) {
        if (!KindRaises(member.kind, b.event))
            Fail(QStringLiteral("%1: a %2 raises no %3")
                     .arg(Describe(row), QLatin1String(KindName(member.kind)), QLatin1String(EventName(b.event))));
        if (b.TakesIndex() != (row.index != kNoIndex))
            Fail(QStringLiteral("%1: %2 handler of the wrong form").arg(Describe(row), QLatin1String(EventName(b.event))));
        Bind(this, c, b);
    }
    return c;
}

void WndMain::createRows(Pass pass, const std::vector<int>& pages)
{
    for (const ControlRow* row : CreationOrder()) {
        if (pass == Pass::StartPages && !OnStartPage(*row))
            continue;
        // Only pages still waiting come here, less the rows earlier slices
        // of them made (createSome). Skipped by row, not by name, so that a
        // row written twice still fails in createOne.
        if (pass == Pass::Rest && (std::find(pages.begin(), pages.end(), PageOf(*row)) == pages.end() || madeRows_.contains(row)))
            continue;
        createOne(*row);
    }
}

std::vector<std::pair<QWidget*, QPoint>> WndMain::shiftForFilling(const std::vector<int>& pages)
{
    // The table places controls in window coordinates of the window as
    // designed, with the page panel where it stood when the first controls
    // were placed; the open handling has moved it since. The pages being
    // filled (hidden ones) are moved by the difference for the while, so
    // that each control lands where it would have, and nothing on the screen
    // moves.
    QPoint shift;
    if (const ControlRow* row = FindRow(QString::fromUtf8(Member<&WndMain::Pages>.name), kNoIndex))
        shift = QPoint(row->left, row->top) - Pages->Widget()->pos();
    std::vector<std::pair<QWidget*, QPoint>> moved;
    for (int p : pages) {
        QWidget* page = Pages->Page(p);
        moved.emplace_back(page, page->pos());
        page->move(page->pos() + shift);
    }
    return moved;
}

bool WndMain::createSome(int page, std::chrono::steady_clock::time_point until)
{
    const std::vector<std::pair<QWidget*, QPoint>> moved = shiftForFilling({page});
    bool some = false, whole = true;
    for (const ControlRow* row : CreationOrder()) {
        if (PageOf(*row) != page || madeRows_.contains(row))
            continue;
        if (some && std::chrono::steady_clock::now() >= until) {
            whole = false;
            break;
        }
        createOne(*row);
        some = true;
    }
    for (const auto& [p, pos] : moved)
        p->move(pos);
    return whole;
}

void WndMain::createDeferred(const std::vector<int>& pages)
{
    const std::vector<std::pair<QWidget*, QPoint>> moved = shiftForFilling(pages);
    createRows(Pass::Rest, pages);
    for (const auto& [page, pos] : moved)
        page->move(pos);
    if (ControlsReady::IsReady()) {
        pass_ = Pass::All;
        // The window as if every control had been created in one pass: the
        // list of controls in creation order, and the keyboard's chain, which
        // the late controls joined at its end, put back in that order before
        // the pages' own orders are set again. Until the last page comes,
        // each container's own order is enough: its controls all came with
        // one page, in creation order.
        std::vector<std::pair<int, Control*>> placed;
        placed.reserve(created_.size());
        for (Control* c : created_)
            placed.emplace_back(CreationPosition(c->Name, c->Index), c);
        std::stable_sort(placed.begin(), placed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < placed.size(); ++i)
            created_[i] = placed[i].second;
        QWidget* previous = nullptr;
        for (Control* c : created_) {
            QWidget* w = c->Widget();
            if (w->focusPolicy() == Qt::NoFocus)
                continue;
            if (previous)
                QWidget::setTabOrder(previous, w);
            previous = w;
        }
    }
    finishCreation();
    // The open handling watched the text boxes that existed then.
    if (opened_)
        WatchTextBoxes();
}

void WndMain::WatchTextBoxes()
{
    // A box of a page not created yet is watched once it is.
    for (int i = 0; i < vtEdit.Count; ++i) TextBoxes::Watch(vtEdit.IfCreated(i));
}

void WndMain::finishCreation()
{
    finishKeyboardOrder();
    // The search results stay above the header canvas that encloses them.
    if (op1List)
        op1List->raise();
}

void WndMain::finishKeyboardOrder()
{
    // The controls held directly by each container, by TabIndex and then by
    // creation; a container's place in the order is taken by its own
    // controls, in their order.
    std::unordered_map<const QWidget*, std::vector<Control*>> held;
    for (Control* c : created_)
        held[c->Widget()->parentWidget()].push_back(c);
    for (auto& [container, controls] : held)
        std::stable_sort(controls.begin(), controls.end(),
                         [](const Control* a, const Control* b) { return a->TabIndex < b->TabIndex; });
    std::function<void(QWidget*, std::vector<QWidget*>&)> collect = [&](QWidget* container,
                                                                        std::vector<QWidget*>& out) {
        const auto it = held.find(container);
        if (it == held.end())
            return;
        for (Control* c : it->second) {
            if (c->Widget()->focusPolicy() & Qt::TabFocus)
                out.push_back(c->Widget());
            collect(c->Widget(), out);
        }
    };

    std::vector<QWidget*> containers = {this};
    for (int p = 0; p < Pages->PanelCount(); ++p)
        containers.push_back(Pages->Page(p));
    for (QWidget* container : containers) {
        std::vector<QWidget*> order;
        collect(container, order);
        for (std::size_t i = 1; i < order.size(); ++i)
            QWidget::setTabOrder(order[i - 1], order[i]);
    }
}
