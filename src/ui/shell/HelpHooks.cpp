/*
 * Keeps one replaceable callback for each request the window shell makes of the help windows, so
 * the shell can call them without depending on their code. A setter moves a callback into its
 * slot, and the matching call runs whatever the slot holds then. An empty slot makes the call do
 * nothing, or answer false or 0.
 */
#include "ui/shell/HelpHooks.h"

namespace HelpHooks {

namespace {
// A static inside a function is built on first use, so a setter can run even during another file's
// static initialisation.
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
std::function<bool()>& Shown()
{
    static std::function<bool()> f;
    return f;
}
std::function<bool()>& Changed()
{
    static std::function<bool()> f;
    return f;
}
std::function<int()>& Pane()
{
    static std::function<int()> f;
    return f;
}
std::function<void(const QRect&)>& Placed()
{
    static std::function<void(const QRect&)> f;
    return f;
}
} // namespace

void SetOpenHelp(std::function<void()> open) { Open() = std::move(open); }
void SetTurnPage(std::function<void(int)> turn) { Turn() = std::move(turn); }
void SetMainResized(std::function<void()> resized) { Resized() = std::move(resized); }
void SetIsOpen(std::function<bool()> open) { Shown() = std::move(open); }
void SetPlaceAgain(std::function<bool()> place) { Changed() = std::move(place); }
void SetPaneHeight(std::function<int()> height) { Pane() = std::move(height); }
void SetPanePlaced(std::function<void(const QRect&)> placed) { Placed() = std::move(placed); }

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

bool IsOpen()
{
    // The test for an installed callback comes first, because calling an empty std::function
    // throws std::bad_function_call.
    return Shown() && Shown()();
}

bool PlaceAgain()
{
    return Changed() && Changed()();
}

int PaneHeight()
{
    return Pane() ? Pane()() : 0;
}

void PanePlaced(const QRect& place)
{
    if (Placed()) Placed()(place);
}

} // namespace HelpHooks
