#include "host/window_manager.h"

#include <SDL_syswm.h>
// Xlib's names stay in this file: they would clash with the game's own.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace pendrake {

bool window_manager_present(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return true;
    Display* display = info.info.x11.display;
    // A window manager that follows the desktop's conventions names its own window on the root window.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &items, &left, &data);
    if (data) XFree(data);
    return status == Success && items > 0;
}

}  // namespace pendrake
