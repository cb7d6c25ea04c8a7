/*
 * Gives SDL objects a single owner: a `unique_ptr` whose deleter picks the matching SDL call by
 * the pointer's type, so one alias serves all five kinds.
 */
#pragma once

#include <SDL.h>

#include <memory>

namespace pendrake {

struct SdlRelease {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
};

template <class T>
using Sdl = std::unique_ptr<T, SdlRelease>;

}  // namespace pendrake
