#pragma once
// Runs a function once the events at hand are done with: several requests
// that come together (a move, a resize and a state change of one window;
// the signals of a screen replaced) run it once.

#include <QObject>
#include <QTimer>

#include <functional>

class OnceSoon {
public:
    // `context` owns this and outlives nothing of it: the run is dropped
    // with it.
    OnceSoon(QObject* context, std::function<void()> run) : context_(context), run_(std::move(run)) { }

    void Request()
    {
        if (pending_) return;
        pending_ = true;
        QTimer::singleShot(0, context_, [this] {
            pending_ = false;
            run_();
        });
    }

private:
    QObject* context_;
    std::function<void()> run_;
    bool pending_ = false;
};
