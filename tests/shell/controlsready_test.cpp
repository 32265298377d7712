// The window that creates its hidden pages after the first paint: once the
// rest is created it is the window built all at once, control for control,
// in the same stacking and keyboard order; nothing a learner does first and
// no code finds a control missing or the verb table half built; and
// creating the rest sends no pointer events through the window on the
// screen.

#include "ShellFixture.h"

#include "ui/layout/ControlTable.h"
#include "ui/shell/ControlsReady.h"
#include "ui/shell/PagePanels.h"

#include <QAbstractButton>
#include <QCursor>
#include <QMetaProperty>
#include <QSet>

#include <algorithm>
#include <chrono>
#include <map>
#include <set>

class ControlsReadyTest : public QObject {
    Q_OBJECT
    ShellFixture f;
private slots:
    void init() { f.setUp(); }
    void cleanup()
    {
        ControlsReady::SetSliceTime(std::chrono::milliseconds(3));
        f.tearDown();
    }

    void startPagesOnlyBeforeTheGate();
    void reachingAWaitingControlCreatesIt_data();
    void reachingAWaitingControlCreatesIt();
    void sameWindowAsBuiltAllAtOnce_data();
    void sameWindowAsBuiltAllAtOnce();
    void firstActsBeforeTheGate_data();
    void firstActsBeforeTheGate();
    void theRestFollowsTheFirstPaint();
    void noPointerEventsWhileTheRestIsCreated();
    void theRestComesASliceAtATime();
    void nothingRepaintedWhileTheRestIsCreated();
    void tableBoundEntryPointsBeforeTheGates_data();
    void tableBoundEntryPointsBeforeTheGates();
    void aPageShownFirstCreatesOnlyItsOwnControls_data();
    void aPageShownFirstCreatesOnlyItsOwnControls();
};

namespace {

// A widget's place among its parent's widgets, which is its stacking order.
int Place(const QWidget* w)
{
    const QObject* parent = w->parent();
    if (!parent) return -1;
    int place = 0;
    for (const QObject* o : parent->children()) {
        if (o == w) return place;
        if (o->isWidgetType()) ++place;
    }
    return -1;
}

// A widget as the snapshot names it: its own name, or its nearest named
// ancestor's with its class and place among that ancestor's children.
QString Label(const QWidget* w)
{
    if (!w) return QStringLiteral("-");
    if (!w->objectName().isEmpty()) return w->objectName();
    const QWidget* named = w->parentWidget();
    while (named && named->objectName().isEmpty()) named = named->parentWidget();
    const int place = Place(w);
    return QStringLiteral("%1/%2#%3").arg(named ? named->objectName() : QStringLiteral("?"), QLatin1String(w->metaObject()->className())).arg(place);
}

QString Text(const QVariant& v)
{
    if (v.canConvert<QString>()) return v.toString();
    if (v.canConvert<QRect>()) {
        const QRect r = v.toRect();
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
    if (v.canConvert<QSize>()) return QStringLiteral("%1x%2").arg(v.toSize().width()).arg(v.toSize().height());
    return QLatin1String(v.typeName());
}

// Every control of the window with everything Qt knows of it (each of its
// widget's properties, its own dynamic properties, its place among its
// parent's widgets), then the order in which Tab visits the widgets that
// take the focus from it (the keyboard's chain from the window round to it
// again).
QStringList Snapshot(WndMain* w)
{
    QStringList out;
    for (Control* c : w->AllControls()) {
        QWidget* widget = c->Widget();
        QString line = QStringLiteral("%1(%2) kind %3 parent %4 place %5 tab %6/%7 visible %8")
                           .arg(c->Name)
                           .arg(c->Index)
                           .arg(int(c->ControlKind()))
                           .arg(Label(widget->parentWidget()))
                           .arg(Place(widget))
                           .arg(c->TabPanelIndex)
                           .arg(c->TabIndex)
                           .arg(widget->isVisible());
        const QMetaObject* mo = widget->metaObject();
        for (int i = 0; i < mo->propertyCount(); ++i) {
            const QMetaProperty p = mo->property(i);
            line += QStringLiteral(" %1=%2").arg(QLatin1String(p.name()), Text(p.read(widget)));
        }
        for (const QByteArray& name : widget->dynamicPropertyNames())
            line += QStringLiteral(" %1=%2").arg(QString::fromLatin1(name), Text(widget->property(name)));
        out << line;
    }
    QStringList chain;
    QWidget* next = w->nextInFocusChain();
    for (int guard = 0; next && next != w && guard < 5000; ++guard, next = next->nextInFocusChain())
        if (next->focusPolicy() & Qt::TabFocus) chain << Label(next);
    out << QStringLiteral("tab order ") + chain.join(QLatin1Char(' '));
    out << QStringLiteral("focus ") + Label(QApplication::focusWidget());
    return out;
}

// The window's members that point at controls, as names (the pages' code
// reaches controls only through these).
QStringList Members(WndMain* w)
{
    QStringList out;
    for (Control* c : w->AllControls()) out << Label(c->Widget());
    out << Label(w->vtEdit(21)) << Label(w->op1List) << Label(w->cn1Text(1)) << Label(w->cl1bnMove(3))
        << Label(w->TopBtn(8)) << Label(w->wg2bn(3));
    return out;
}

// Whether the control of this row exists, looked up without creating
// anything.
bool Exists(WndMain* w, const ControlRow& row)
{
    const QString name = QString::fromUtf8(row.member.name);
    return w->findChild<QWidget*>(row.index == kNoIndex ? name : QStringLiteral("%1$%2").arg(name).arg(row.index));
}

// How many controls the table has.
int Every() { return int(AllRows().size()); }

// How many controls exist, counted without creating anything.
int Created(WndMain* w)
{
    int n = 0;
    for (const ControlRow* row : AllRows()) n += Exists(w, *row);
    return n;
}

// Every control of the page panel's page `page` exists.
bool PageComplete(WndMain* w, int page)
{
    for (const ControlRow* row : AllRows())
        if (row->tabPanelIndex - 1 == page && !Exists(w, *row)) return false;
    return true;
}

// The window as main() builds it, not shown yet.
WndMain* BuildDeferred()
{
    ControlsReady::DeferHiddenPages(true);
    WndMain* w = wndMain();
    ControlsReady::DeferHiddenPages(false);
    return w;
}

// Settings for a start: none (first run, the overview), or a finished run's
// at a size and text size.
void Prepare(ShellFixture& f, const QString& start)
{
    if (start == QLatin1String("setup"))
        f.writeSettings(false, 100, 80, 800, 578);
    else if (start == QLatin1String("large"))
        f.writeSettings(false, 10, 10, 1200, 900, [] { Preferences::MainFont = 22; });
    else if (start == QLatin1String("overview again"))
        f.writeSettings(true, 100, 80, 900, 628);
}

} // namespace

void ControlsReadyTest::startPagesOnlyBeforeTheGate()
{
    ShellFixture::FreshProcess();
    WndMain* w = BuildDeferred();
    QVERIFY(!ControlsReady::IsReady());
    // The window, the setup page, the options page and the overview.
    QVERIFY(w->TopCanvas.IfCreated() && w->Pages.IfCreated() && w->TopBtn.IfCreated(8));
    QVERIFY(w->vt0bnStart.IfCreated() && w->vt0cbTense.IfCreated(16) && w->Spinner.IfCreated(2));
    QVERIFY(w->op0rbScreen.IfCreated(2) && w->opFontCanvas.IfCreated() && w->Spinner.IfCreated(3));
    QVERIFY(w->ovbnContinue.IfCreated() && w->ovrb.IfCreated(2) && w->Spinner.IfCreated(4));
    for (int page : {Panel::Setup, Panel::Options, Panel::Overview}) QVERIFY(PageComplete(w, page));
    // Not the others.
    QVERIFY(!w->vtEdit.IfCreated(0) && !w->cn1Canvas.IfCreated() && !w->op1List.IfCreated()
            && !w->cl1bnSave.IfCreated() && !w->wg2bn.IfCreated(3));
    QVERIFY(Created(w) < Every());

    ControlsReady::Ensure();
    QVERIFY(ControlsReady::IsReady());
    QCOMPARE(Created(w), Every());
    QCOMPARE(int(w->AllControls().size()), Every());
    // Once is enough.
    ControlsReady::Ensure();
    QCOMPARE(int(w->AllControls().size()), Every());
}

void ControlsReadyTest::reachingAWaitingControlCreatesIt_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("everything");
    QTest::newRow("a single control") << "single" << true;
    QTest::newRow("an element of an array") << "element" << true;
    QTest::newRow("a whole array") << "array" << true;
    QTest::newRow("by name") << "name" << true;
    QTest::newRow("the list of every control") << "all" << true;
    QTest::newRow("its page shown") << "page" << false;
}

void ControlsReadyTest::reachingAWaitingControlCreatesIt()
{
    QFETCH(QString, way);
    QFETCH(bool, everything);
    ShellFixture::FreshProcess();
    WndMain* w = BuildDeferred();
    w->show();
    QVERIFY(!ControlsReady::IsReady());
    // Each way in gives a control of the custom-list editor (page 9).
    if (way == QLatin1String("single")) {
        QCOMPARE(w->cl1bnSave->Caption(), QStringLiteral("Save changes"));
    } else if (way == QLatin1String("element")) {
        QCOMPARE(w->cl1bnMove(2)->Name, QStringLiteral("cl1bnMove"));
    } else if (way == QLatin1String("array")) {
        int n = 0;
        for (StaticText* t : w->cl1Text) n += t != nullptr;
        QCOMPARE(n, 2);
    } else if (way == QLatin1String("name")) {
        QVERIFY(w->FindControl(QStringLiteral("cl1lblName")));
    } else if (way == QLatin1String("all")) {
        QCOMPARE(int(w->AllControls().size()), Every());
    } else {
        w->Pages->SetValue(9);
        QCOMPARE(w->Pages->Value(), 9);
    }
    QVERIFY(PageComplete(w, 9));
    QCOMPARE(ControlsReady::IsReady(), everything);
    // The rest follows as it would have, and the window is whole.
    QTRY_VERIFY(ControlsReady::IsReady());
    QCOMPARE(Created(w), Every());
}

void ControlsReadyTest::sameWindowAsBuiltAllAtOnce_data()
{
    QTest::addColumn<QString>("start");
    QTest::newRow("first run") << "first run";
    QTest::newRow("setup page") << "setup";
    QTest::newRow("large window, text size 22") << "large";
    QTest::newRow("overview with settings") << "overview again";
}

void ControlsReadyTest::sameWindowAsBuiltAllAtOnce()
{
    QFETCH(QString, start);
    QStringList snapshots[2];
    QStringList members[2];
    QImage pictures[2];
    for (int deferred = 0; deferred < 2; ++deferred) {
        f.tearDown();
        f.setUp();
        Prepare(f, start);
        ShellFixture::FreshProcess();
        WndMain* w = ShellFixture::OpenWindow(deferred == 1);
        QVERIFY(w);
        QVERIFY(ControlsReady::IsReady());
        QCoreApplication::processEvents();
        QCOMPARE(int(w->AllControls().size()), Every());
        snapshots[deferred] = Snapshot(w);
        members[deferred] = Members(w);
        pictures[deferred] = w->grab().toImage();
        ShellFixture::Grab(w, QStringLiteral("controlsready-%1-%2").arg(start).arg(deferred));
    }
    QCOMPARE(snapshots[1].size(), snapshots[0].size());
    for (int i = 0; i < snapshots[0].size(); ++i) QCOMPARE(snapshots[1][i], snapshots[0][i]);
    QCOMPARE(members[1], members[0]);
    QVERIFY(pictures[1] == pictures[0]);
}

void ControlsReadyTest::firstActsBeforeTheGate_data()
{
    QTest::addColumn<bool>("firstRun");
    QTest::addColumn<QString>("act");
    QTest::newRow("Return continues the overview") << true << "return";
    QTest::newRow("top bar button") << false << "topbar";
    QTest::newRow("page change") << false << "page";
    QTest::newRow("click on the setup page") << false << "click";
}

void ControlsReadyTest::firstActsBeforeTheGate()
{
    QFETCH(bool, firstRun);
    QFETCH(QString, act);
    if (!firstRun) f.writeSettings(false, 100, 80, 800, 578);
    ShellFixture::FreshProcess();
    WndMain* w = BuildDeferred();
    w->show();
    // Shown, its first page up, the rest not created yet.
    QCOMPARE(w->ThisScreen, firstRun ? Screen::Overview : Screen::VerbTestSetup);
    QVERIFY(!ControlsReady::IsReady());
    if (act == QLatin1String("return")) {
        QTest::keyClick(w, Qt::Key_Return);
        QVERIFY(w->ThisScreen != Screen::Overview || w->OverviewNo != 0);
    } else if (act == QLatin1String("topbar")) {
        w->TopBtn(4)->Hooks.mouseDown(1, 1);
        QVERIFY(w->ThisScreen != Screen::VerbTestSetup);
    } else if (act == QLatin1String("page")) {
        w->ThisScreen = Screen::Conjugation;
        w->Pages->SetValue(w->iPage[Screen::Conjugation]);
        QVERIFY(w->cn0lbVerbs->ListCount() > 0);
    } else {
        QTest::mouseClick(w->vt0cbTense(0), Qt::LeftButton);
    }
    // The page the act leads to has every control; the rest follows.
    QVERIFY(PageComplete(w, w->Pages->Value()));
    QTRY_VERIFY(ControlsReady::IsReady());
    QCOMPARE(Created(w), Every());
}

void ControlsReadyTest::theRestFollowsTheFirstPaint()
{
    ShellFixture::FreshProcess();
    WndMain* w = BuildDeferred();
    w->show();
    QVERIFY(!ControlsReady::IsReady());
    // A page at a time, with the window's events handled in between: some
    // pages are there while others still wait.
    const int atStart = Created(w);
    bool between = false;
    QElapsedTimer t;
    t.start();
    while (!ControlsReady::IsReady() && t.elapsed() < TestTime::Ms(5000)) {
        QCoreApplication::processEvents();
        between = between || (Created(w) > atStart && !ControlsReady::IsReady());
    }
    QVERIFY(between);
    QVERIFY(ControlsReady::IsReady());
    QCOMPARE(int(w->AllControls().size()), Every());
    // The late text boxes are watched like the early ones.
    QVERIFY(w->vtEdit(0)->property("quorelWatched").toBool());
}

void ControlsReadyTest::noPointerEventsWhileTheRestIsCreated()
{
    // The pointer rests over the window, where the late pages' controls
    // stand, and the window has seen it there.
    ShellFixture::FreshProcess();
    WndMain* w = BuildDeferred();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w, TestTime::Ms(5000)));
    const QPoint inside(w->width() / 2, w->height() / 2);
    QCursor::setPos(w->mapToGlobal(inside));
    QTest::mouseMove(w, inside);
    QCoreApplication::processEvents();
    QVERIFY(!ControlsReady::IsReady());

    struct Counter : QObject {
        int events = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            events += e->type() == QEvent::Enter || e->type() == QEvent::Leave;
            return false;
        }
    } counter;
    qApp->installEventFilter(&counter);
    ControlsReady::Ensure();
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&counter);
    QCOMPARE(Created(w), Every());
    QCOMPARE(counter.events, 0);
}

void ControlsReadyTest::tableBoundEntryPointsBeforeTheGates_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("setup page: Start a verb test") << "start";
    QTest::newRow("conjugation: the verb list") << "conjugation";
    QTest::newRow("conjugation: the print lists") << "print lists";
    QTest::newRow("conjugation: a verb's print data") << "print data";
    QTest::newRow("options: the verb search") << "search";
    QTest::newRow("custom lists: the list editor") << "custom list";
}

void ControlsReadyTest::tableBoundEntryPointsBeforeTheGates()
{
    // Called straight, as no handler of the window calls them first: the
    // verb table not built (it waits for its first reader) and the pages'
    // controls not created.
    QFETCH(QString, entry);
    f.writeSettings(false, 100, 80, 800, 578, [] { Preferences::TenseGroups = {true, true, true, true}; });
    ShellFixture::FreshProcess();
    StartupBuild::StartBuilding(VerbList::TableGate::Where::FirstReader);
    WndMain* w = BuildDeferred();
    w->show();
    QVERIFY(!ControlsReady::IsReady());
    QVERIFY(!StartupBuild::IsReady());
    if (entry == QLatin1String("start")) {
        w->vt0cbTense(0)->SetValue(true);
        w->vt0bnStart_Action();
        QVERIFY(f.messages.isEmpty());
        QVERIFY(w->ThisScreen == Screen::VerbTestOne || w->ThisScreen == Screen::VerbTestGrid);
        QVERIFY(PageComplete(w, w->Pages->Value()));
    } else if (entry == QLatin1String("conjugation")) {
        w->FillVerbSelectBox();
        // The common verbs, as a new learner's settings choose.
        QVERIFY(w->cn0lbVerbs->ListCount() > 200);
        QCOMPARE(w->cn0lbVerbs->Cell(0, 0), QStringLiteral("ser"));
    } else if (entry == QLatin1String("print lists")) {
        w->FillPrintList();
        QVERIFY(w->cn1lbVerbs(0)->ListCount() > 200);
    } else if (entry == QLatin1String("print data")) {
        w->GetPrintData(0, 0);
        QVERIFY(w->PrintData[0].contains(QStringLiteral("soy")));
    } else if (entry == QLatin1String("search")) {
        w->vtEdit(21)->SetText(QStringLiteral("habl"));
        w->RefillSearchList(true);
        QVERIFY(w->op1List->ListCount() > 0);
    } else {
        w->FillCustomList();
        QVERIFY(w->cl1lbVerbs(0)->ListCount() > 200);
    }
    QVERIFY(StartupBuild::IsReady());
}

void ControlsReadyTest::aPageShownFirstCreatesOnlyItsOwnControls_data()
{
    // A top bar button clicked (its index), or a screen shown by a page
    // change (100 + the screen), before the rest of the window is created.
    QTest::addColumn<int>("act");
    const char* const buttons[] = {"Verb Tests", "Linked Verbs", "Conjugate", "Crosswords", "Word Games",
                                   "Custom Lists", "Options"};
    for (int b = 0; b < 7; ++b) QTest::newRow(qPrintable(QStringLiteral("button %1").arg(QLatin1String(buttons[b])))) << b;
    for (int screen = Screen::VerbTestSetup; screen <= Screen::VerbSearch; ++screen) QTest::newRow(qPrintable(QStringLiteral("screen %1").arg(screen))) << 100 + screen;
    QTest::newRow("screen 23") << 100 + Screen::Overview;
}

void ControlsReadyTest::aPageShownFirstCreatesOnlyItsOwnControls()
{
    // What the page shows and paints reaches no control of another page that
    // is still waiting: a first click is answered with one page created, not
    // the whole window.
    QFETCH(int, act);
    f.writeSettings(false, 100, 80, 800, 578);
    ShellFixture::FreshProcess();
    WndMain* w = BuildDeferred();
    w->show();
    QVERIFY(!ControlsReady::IsReady());
    if (act < 100) {
        w->TopBtn(act)->Hooks.mouseDown(1, 1);
    } else {
        w->ThisScreen = act - 100;
        w->Pages->SetValue(w->iPage[act - 100]);
    }
    w->grab();
    const int shown = w->Pages->Value();
    for (int page = 0; page < w->Pages->PanelCount(); ++page) {
        const bool wanted = page == shown || ControlsReady::IsStartPage(page);
        bool any = false;
        for (const ControlRow* row : AllRows()) any = any || (row->tabPanelIndex - 1 == page && Exists(w, *row));
        QVERIFY2(wanted ? PageComplete(w, page) : !any, qPrintable(QStringLiteral("page %1").arg(page)));
    }
    QTRY_VERIFY(ControlsReady::IsReady());
}

void ControlsReadyTest::theRestComesASliceAtATime()
{
    // With slices as short as they can be, each turn of the event loop
    // creates a control or so, so that a click or key waiting meanwhile is
    // handled next, even inside a page with many controls: every late page
    // with several controls is seen partly created between two turns.
    ControlsReady::SetSliceTime(std::chrono::microseconds(0));
    f.writeSettings(false, 100, 80, 800, 578);
    ShellFixture::FreshProcess();
    WndMain* w = BuildDeferred();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w, TestTime::Ms(5000)));
    // Each page's controls, by the names they get.
    std::map<int, QStringList> rows;
    for (const ControlRow* row : AllRows()) {
        const QString name = QString::fromUtf8(row->member.name);
        rows[row->tabPanelIndex - 1] << (row->index == kNoIndex ? name : QStringLiteral("%1$%2").arg(name).arg(row->index));
    }
    const int conjugation = w->iPage[Screen::Conjugation];
    std::set<int> partly;
    bool clicked = false;
    QElapsedTimer t;
    t.start();
    while (!ControlsReady::IsReady() && t.elapsed() < TestTime::Ms(20000)) {
        QCoreApplication::processEvents();
        QSet<QString> existing;
        for (const QWidget* child : w->findChildren<QWidget*>()) existing.insert(child->objectName());
        for (const auto& [page, names] : rows) {
            const auto there = std::count_if(names.begin(), names.end(), [&](const QString& n) { return existing.contains(n); });
            if (there > 0 && there < names.size()) partly.insert(page);
        }
        // Conjugate clicked between two slices of its own page: the page is
        // finished and shown at once.
        if (!clicked && partly.count(conjugation)) {
            clicked = true;
            w->TopBtn(2)->Hooks.mouseDown(1, 1);
            QCOMPARE(w->ThisScreen, Screen::Conjugation);
            QVERIFY(PageComplete(w, conjugation));
            QVERIFY(w->cn0lbVerbs->ListCount() > 0);
        }
    }
    QVERIFY(clicked);
    QVERIFY(ControlsReady::IsReady());
    QCOMPARE(Created(w), Every());
    for (const auto& [page, names] : rows)
        if (page >= 0 && !ControlsReady::IsStartPage(page) && names.size() > 2)
            QVERIFY2(partly.count(page), qPrintable(QStringLiteral("page %1 came whole").arg(page)));
}

void ControlsReadyTest::nothingRepaintedWhileTheRestIsCreated()
{
    // Once the first page is painted, creating the rest paints nothing: no
    // control of a hidden page shows, and the window is neither moved nor
    // resized.
    f.writeSettings(false, 100, 80, 800, 578);
    ShellFixture::FreshProcess();
    WndMain* w = BuildDeferred();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w, TestTime::Ms(5000)));
    QCoreApplication::processEvents();
    QVERIFY(!ControlsReady::IsReady());
    const QRect placed = w->geometry();

    struct Counter : QObject {
        WndMain* window = nullptr;
        QStringList painted, moved;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            auto* widget = qobject_cast<QWidget*>(o);
            if (!widget || widget->window() != window) return false;
            if (e->type() == QEvent::Paint) painted << widget->objectName();
            if (widget == window && (e->type() == QEvent::Move || e->type() == QEvent::Resize))
                moved << QString::number(int(e->type()));
            return false;
        }
    } counter;
    counter.window = w;
    qApp->installEventFilter(&counter);
    QTRY_VERIFY(ControlsReady::IsReady());
    TestTime::Settle();
    qApp->removeEventFilter(&counter);
    QCOMPARE(counter.painted.join(QLatin1Char(' ')), QString());
    QCOMPARE(counter.moved.size(), 0);
    QCOMPARE(w->geometry(), placed);
    // The late controls wait on their hidden pages.
    for (int page = 0; page < w->Pages->PanelCount(); ++page)
        if (page != w->Pages->Value())
            QVERIFY2(!w->Pages->Page(page)->isVisible(), qPrintable(QStringLiteral("page %1").arg(page)));
}

SHELL_TEST_MAIN(ControlsReadyTest)
#include "controlsready_test.moc"
