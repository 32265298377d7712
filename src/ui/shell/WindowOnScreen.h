#pragma once
// Where a top-level window stands as the window system reports it. The
// toolkit's own record of a window is what the program last asked for; a
// window manager may have dropped or changed that request, and only the
// window system knows where the window is. Without a window system to ask
// (the offscreen platform) the platform's own record stands for it.

#include <QRect>
#include <Qt>

class QByteArray;
class QWidget;

// Whether the window is maximised or full screen, the one state the
// program goes by: where there is an X server, as the window manager has
// it there now (the window's _NET_WM_STATE), never the toolkit's record
// against it (the new size of a maximise may reach the program before the
// new state does, and a window manager that takes the state away whole, as
// fluxbox's title bar does on a restore, leaves the toolkit's record
// maximised); elsewhere the toolkit's record.
bool Maximised(const QWidget* window);
// The window's geometry (its content, frame excluded) on the screen.
QRect StandsAt(const QWidget* window);
// Whether PutAt asks the window system even where the window stands at
// the place already: a request still on its way for another place lands
// after what the window system reports now, and only a later one
// overrides it.
enum class PutAgain { WhereItStandsElsewhere,
                      EvenWhereItStands };
// Puts the window at `g`: through the toolkit where its record differs,
// else straight to the window system where the window stands elsewhere
// (the toolkit takes a request for the geometry it records as done). With
// PutAgain::EvenWhereItStands, straight to the window system as well, in
// every case: the toolkit also drops a request for the place its platform
// window was last reported at, which the widget may not have heard of yet.
void PutAt(QWidget* window, const QRect& g, PutAgain again = PutAgain::WhereItStandsElsewhere);
// Whether a native event is the window manager setting the frame it draws
// around the shown window (its borders given back after a restore, say),
// which may come with no move nor resize of the window itself. The
// toolkit reads the new frame once it has handled the event.
bool FrameChanged(const QWidget* window, const QByteArray& eventType, const void* message);
