/*
 * Opens its own X connection, sends the window a WM_PROTOCOLS client message naming
 * WM_DELETE_WINDOW, and closes the connection again.
 */
#include "tests/sdl/close_window.h"

#include <X11/Xlib.h>

namespace sdltest {

bool CloseWindow(const std::string& id) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  XEvent event{};
  event.xclient.type = ClientMessage;
  // std::stoul reads the id as decimal and throws on text that is not a number.
  event.xclient.window = std::stoul(id);
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
  // XCloseDisplay syncs with the server first, so the event has gone out before the function
  // returns.
  XCloseDisplay(display);
  return true;
}

}  // namespace sdltest
