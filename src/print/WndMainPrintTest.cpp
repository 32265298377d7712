// The translation test printed as a worksheet: twenty ruled question boxes
// with the English cues, the person asked for and an empty answer column,
// an answer key in four columns of five, and the notice line.

#include "ui/layout/WndMain.h"

#include "engine/VerbList.h"
#include "generate/VerbTestData.h"
#include "print/PrintJob.h"
#include "print/PrintedLines.h"
#include "print/WorksheetText.h"

namespace {

// The worksheet on a page W x H, for a verb test or a linked-verb test.
void DrawWorksheet(Graphics& g, int W, int H, bool verbTest, bool linked)
{

    // The unit: the page less the footer is 250 units high.
    g.SetTextSize(10);
    const float u = float((H - g.TextHeight()) / 250.0);

    // Text size by height: half a box.
    const int s1 = PrintJobs::FitSize(20, [&](int s) {
        g.SetTextSize(s);
        return g.TextHeight() < 5.0 * u;
    });

    // The widest texts of the twenty questions, measured here on the
    // printer rather than taken from the screen's last measurement.
    g.SetTextSize(s1);
    const Worksheet::Widest rows = Worksheet::FindWidest(verbTest, [&](const QString& s) { return g.StringWidth(s); });
    const Worksheet::Samples texts = Worksheet::SamplesOf(rows, verbTest);

    auto w = [&](const QString& s) { return double(g.StringWidth(s)); };
    const QString x4 = QStringLiteral("xxxx");
    const QString num = QStringLiteral("x20x");
    const QString reflexive = QStringLiteral(" (reflexive) ");
    int L1 = 0, L2 = 0;
    // The person column stands beside both lines, so both lines count it.
    auto measureLines = [&] {
        double l1 = w(num) + w(x4 + texts.infinitive) + w(x4 + texts.person) + 2 * w(x4 + texts.answer);
        if (verbTest) l1 += w(x4 + texts.tense);
        L1 = int(l1);
        L2 = int(w(num) + w(x4 + texts.phrase) + w(x4 + texts.person) + 2 * w(x4 + texts.answer));
        if (texts.phraseReflexive) L2 = int(L2 + w(reflexive));
    };
    // Text size by width: down to 5 points at most.
    const int floor = qMin(5, s1);
    int body = s1;
    for (;; --body) {
        g.SetTextSize(body);
        measureLines();
        if ((L1 < W && L2 < W) || body <= floor) break;
    }
    const int T = g.TextHeight();
    const int D = T - g.TextAscent() + 1;

    // Column edges: the wider line decides.
    const bool firstDecides = L2 < L1;
    const int p = int((W - (firstDecides ? L1 : L2)) / 10.0);
    std::array<int, 9> E{};
    E[0] = 0;
    E[1] = int(E[0] + w(num) + p);
    E[2] = verbTest ? int(E[1] + w(x4 + texts.tense) + 2 * p) : E[1];
    if (firstDecides) {
        E[3] = int(E[2] + w(x4 + texts.infinitive) + 2 * p);
    } else {
        E[3] = int(E[1] + w(x4 + texts.phrase) + 2 * p);
        if (texts.phraseReflexive) E[3] = int(E[3] + w(reflexive));
    }
    E[4] = W - 2;
    // The person, in a column of its own between the cues and the answer.
    const int personRight = int(E[3] + w(x4 + texts.person) + p);

    auto centreX = [&](const QString& s, int a, int b) { return int(a + ((b - a) - w(s)) / 2.0); };
    auto baseline = [&](double top, double h) {
        const int t = g.TextHeight();
        return int((top + t - D) + (h - t) / 2.0);
    };
    auto centred = [&](const QString& s, int a, int b, double top, double h) {
        g.DrawString(s, centreX(s, a, b), baseline(top, h));
    };

    QString widestKey;
    int widestKeyW = -1;
    for (int i = 0; i <= 19; ++i) {
        const int top = int(u * 11 * i);
        const int mid = int(top + 5 * u);
        const int bottom = int(top + 10 * u);
        g.DrawLine(E[0], top, E[4], top);
        g.DrawLine(E[1], mid, E[3], mid);
        g.DrawLine(E[0], bottom, E[4], bottom);
        for (int x : {E[0], E[1], E[3], personRight, E[4]}) g.DrawLine(x, top, x, bottom);
        g.DrawLine(E[2], top, E[2], mid);

        centred(QString::number(i + 1), E[0], E[1], top, 10 * u);
        centred(Worksheet::Person(i), E[3], personRight, top, 10 * u);
        const QString inf = Worksheet::EngInfinitive(i);
        if (verbTest) {
            centred(VerbTestData::TenseStr[i], E[1], E[2], top, 5 * u);
            centred(inf, E[2], E[3], top, 5 * u);
        } else {
            centred(inf, E[1], E[3], top, 5 * u);
        }
        centred(Worksheet::Phrase(i), E[1], E[3], top + 5 * u, 5 * u);

        const QString key = Worksheet::KeyEntry(i, linked);
        const int kw = g.StringWidth(key);
        if (kw > widestKeyW) {
            widestKeyW = kw;
            widestKey = key;
        }
    }

    // The answer key.
    const int keyTop = int(220 * u + 5 * u - u);
    const int Q = int((E[4] - E[0]) / 4.0);
    // The number and the widest entry fit a quarter of the line, the entry
    // with room at each side for the rule beside it, a point of white and
    // the point its centring may lose.
    const int room = 2 * (1 + int(PrintedLines::Clearance) + 1);
    const int keySize = PrintJobs::FitSize(body, [&](int s) {
        g.SetTextSize(s);
        return g.StringWidth(QStringLiteral(" 20 ")) + g.StringWidth(widestKey) + room <= Q;
    });
    g.SetTextSize(keySize);
    std::array<int, 9> K{};
    K[8] = E[4];
    K[0] = E[0];
    K[2] = K[0] + Q;
    K[4] = K[0] + 2 * Q;
    K[6] = K[0] + 3 * Q;
    const int n = g.StringWidth(QStringLiteral(" 20 "));
    K[1] = K[0] + n;
    K[3] = K[2] + n;
    K[5] = K[4] + n;
    K[7] = K[6] + n;
    for (int j = 0; j <= 8; ++j) g.DrawLine(K[j], keyTop, K[j], int(keyTop + 25 * u));
    for (int j = 0; j <= 5; ++j) {
        const int y = int(keyTop + 5 * u * j);
        g.DrawLine(K[0], y, K[8], y);
    }
    for (int i = 0; i <= 19; ++i) {
        const int r = i / 4, c = i % 4;
        const double top = keyTop + 5 * u * r;
        centred(QString::number(i + 1), K[2 * c], K[2 * c + 1], top, 5 * u);
        centred(Worksheet::KeyEntry(i, linked), K[2 * c + 1], K[2 * c + 2], top, 5 * u);
    }

    PrintJobs::DrawNoticeLine(g, W, H);
}

} // namespace

void WndMain::PrintVT()
{
    PrintJob job;
    if (!job.Begin(QStringLiteral("Verb test"), [](const QPrinter&) { return 1; })) return;
    const bool verbTest = VerbTests, linked = LinkVerbs;
    job.Print([&](int) { DrawWorksheet(job.G(), job.W(), job.H(), verbTest, linked); });
}
