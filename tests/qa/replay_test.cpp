// A walk through every kind of activity drawn at random, run twice from the
// seed the windows open with: the same pictures, bit for bit. From another
// seed the same walk draws other items, so the pictures show the draws.

#include "QaWalk.h"

#include "ui/shell/Screen.h"

#include <QImage>

#include <cstdint>
#include <vector>

class ReplayTest : public QObject {
    Q_OBJECT
    QaFixture f;

    // An activity of the walk: its area of the top bar, the choice on the
    // setup page, the screen Start leads to.
    struct Step {
        const char* name;
        int area;
        RadioButton* (*choice)(WndMain*);
        int screen;
    };

    // clang-format off
    static inline const Step kSteps[] = {
        {"translation-grid",    0, [](WndMain* w) { return w->vt0rbTest(1); },  Screen::VerbTestGrid},
        {"linked-one",          1, [](WndMain* w) { return w->vt0rbTest(0); },  Screen::LinkedOne},
        {"standard-crossword",  3, [](WndMain* w) { return w->vt0rbXWord(1); }, Screen::StandardCrossword},
        {"word-search",         3, [](WndMain* w) { return w->vt0rbXWord(3); }, Screen::WordSearch},
        {"match-words",         4, [](WndMain* w) { return w->vt0rbTest(1); },  Screen::MatchWords},
        {"code-words",          4, [](WndMain* w) { return w->vt0rbTest(2); },  Screen::CodeWords},
    };
    // clang-format on

    // A first run in a fresh home folder whose windows open with the given
    // seed, then each step started; a picture of each page it shows.
    std::vector<QImage> walk(std::uint32_t seed, const QString& name)
    {
        f.tearDown();
        f.setUp();
        DestroyMainWindow();
        QaFixture::FreshProcess();
        Preferences::RndNum.FixStartSeed(seed);
        std::vector<QImage> pictures;
        WndMain* w = QaFixture::OpenWindow();
        if (!w) return pictures;
        QaFixture::Settle();
        QaFixture::Click(w->ovbnContinue);
        QaFixture::Click(w->ovcb(0));
        QaFixture::Click(w->ovbnContinue);
        QaFixture::ResizeTo(w, 1000, 678);
        for (const Step& s : kSteps) {
            QaFixture::ToSetup(w, s.area);
            for (int t : {0, 1, 2})
                if (!w->vt0cbTense(t)->Value()) QaFixture::Click(w->vt0cbTense(t));
            QaFixture::Click(s.choice(w));
            QaFixture::Click(w->vt0bnStart);
            if (w->ThisScreen != s.screen) {
                qWarning() << s.name << "did not start:" << w->ThisScreen << f.messages;
                return pictures;
            }
            QaFixture::Settle();
            const QPixmap picture = w->grab();
            QaFixture::SaveShot(picture, QStringLiteral("replay-%1-%2").arg(name, QLatin1String(s.name)));
            pictures.push_back(picture.toImage());
        }
        return pictures;
    }

private slots:
    // A text box's caret is drawn steadily, not blinking with the clock.
    void initTestCase() { QApplication::setCursorFlashTime(0); }
    void init() { f.setUp(); }
    void cleanup() { QaWalk::Cleanup(f); }

    void oneSeedGivesTheSamePicturesAgain()
    {
        const std::uint32_t seed = WindowTestEnv::Seed();
        const std::vector<QImage> first = walk(seed, QStringLiteral("first"));
        QCOMPARE(first.size(), std::size(kSteps));
        const std::vector<QImage> again = walk(seed, QStringLiteral("again"));
        QCOMPARE(again.size(), std::size(kSteps));
        for (std::size_t i = 0; i < std::size(kSteps); ++i)
            QVERIFY2(first[i] == again[i], kSteps[i].name);

        const std::vector<QImage> other = walk(seed + 1, QStringLiteral("other"));
        QCOMPARE(other.size(), std::size(kSteps));
        int differ = 0;
        for (std::size_t i = 0; i < std::size(kSteps); ++i) differ += first[i] != other[i];
        QVERIFY2(differ > 0, "another seed drew the same items, boards and puzzles");
    }
};

QA_TEST_MAIN(ReplayTest)

#include "replay_test.moc"
