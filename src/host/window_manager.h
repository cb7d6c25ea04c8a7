#pragma once

struct SDL_Window;

namespace pendrake {

/// False on an X display that no window manager looks after. There a request for full screen is granted by nobody,
/// and the window must be stretched over the display by the game itself.
bool window_manager_present(SDL_Window* window);

}  // namespace pendrake
