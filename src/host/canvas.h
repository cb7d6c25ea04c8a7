#pragma once

#include <memory>
#include <span>

#include "engine/render/blit.h"

struct SDL_Window;

namespace pendrake {

/// Puts frames into a window.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// In pixels.
    virtual Box size() = 0;
    /// Outside `changed`, the window already shows what the blits paint.
    virtual void present(std::span<const Blit> blits, std::span<const Box> changed) = 0;
};

/// Paints on the processor, into the window's own surface.
std::unique_ptr<Canvas> make_software_canvas(SDL_Window* window);

/// Null when the window can have no accelerated renderer.
std::unique_ptr<Canvas> make_gpu_canvas(SDL_Window* window);

/// Whether the machine has a graphics device. Without one SDL would offer emulated OpenGL, which costs several times
/// the time and the memory of painting on the processor.
bool has_gpu();

}  // namespace pendrake
