#pragma once
// The texts a page draws through Graphics while one of these is alive, in
// drawing order: what a learner reads on a canvas. Header-only.

#include "ui/shell/GraphicsTrace.h"

#include <QStringList>

class DrawnTexts : public GraphicsTrace {
public:
    DrawnTexts() { GraphicsTraces::Install(this); }
    ~DrawnTexts() override { GraphicsTraces::Install(nullptr); }
    DrawnTexts(const DrawnTexts&) = delete;
    DrawnTexts& operator=(const DrawnTexts&) = delete;

    QStringList texts;

    void Opened(const Graphics*, const QPaintDevice*, QSize) override { }
    void Closed(const Graphics*) override { }
    void NewPage(const Graphics*) override { }
    void Rule(const Graphics*, const QRect&, int) override { }
    void Text(const Graphics*, const TracedText& t) override { texts << t.text; }
    void Picture(const Graphics*, const QPaintDevice*, const QRect&) override { }
};
