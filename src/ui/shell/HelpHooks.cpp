#include "ui/shell/HelpHooks.h"

#include "ui/shell/WindowFit.h"

namespace HelpHooks {

namespace {
std::function<void()>& Open()
{
    static std::function<void()> f;
    return f;
}
std::function<void(int)>& Turn()
{
    static std::function<void(int)> f;
    return f;
}
std::function<void()>& Resized()
{
    static std::function<void()> f;
    return f;
}
std::function<QRect(const QRect&)>& Keep()
{
    static std::function<QRect(const QRect&)> f;
    return f;
}
std::function<bool()>& Changed()
{
    static std::function<bool()> f;
    return f;
}
std::function<int()>& Least()
{
    static std::function<int()> f;
    return f;
}
} // namespace

void SetOpenHelp(std::function<void()> open) { Open() = std::move(open); }
void SetTurnPage(std::function<void(int)> turn) { Turn() = std::move(turn); }
void SetMainResized(std::function<void()> resized) { Resized() = std::move(resized); }
void SetGeometryToKeep(std::function<QRect(const QRect&)> keep) { Keep() = std::move(keep); }
void SetScreenChanged(std::function<bool()> changed) { Changed() = std::move(changed); }
void SetLeastHeight(std::function<int()> least) { Least() = std::move(least); }

void OpenHelp()
{
    if (Open()) Open()();
}

void TurnPage(int screen)
{
    if (Turn()) Turn()(screen);
}

void MainResized()
{
    if (Resized()) Resized()();
}

QRect GeometryToKeep(const QRect& now)
{
    return Keep() ? Keep()(now) : now;
}

bool ScreenChanged()
{
    return Changed() && Changed()();
}

int LeastHeight()
{
    return Least() ? Least()() : WindowFit::MinHeight;
}

} // namespace HelpHooks
