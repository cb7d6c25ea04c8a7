#pragma once

#include <optional>

#include "engine/render/damage.h"
#include "engine/render/view.h"
#include "host/canvas.h"
#include "host/desktop_system.h"
#include "host/read_ahead.h"
#include "host/save_dialog.h"
#include "host/sdl_handles.h"

namespace pendrake {

class Http;
class Scheduler;
class Stage;

struct WindowSettings {
    enum class Renderer { automatic, gpu, software };

    std::string title;
    int width = 1024;
    int height = 768;
    Renderer renderer = Renderer::automatic;
};

/// The game's window, and the loop that drives the scheduler from the real clock.
class Window : public DesktopSystem {
public:
    /// Throws, with one line that says why, when there is no display.
    Window(const WindowSettings& settings, const std::filesystem::path& bundle, std::filesystem::path data_dir);
    ~Window() override;

    /// Returns when the window is closed, or on SIGINT, SIGTERM or SIGHUP while `EndingSignals` live.
    void run(Scheduler& scheduler, Stage& stage, Http& http);

    DeviceTime device_time() const override;
    LoadProgress load_progress() const override { return read_ahead_.progress(); }
    Box screen() const override;
    bool full_screen() const override { return full_screen_; }
    void set_full_screen(bool full_screen) override;
    void set_full_screen_source(const Rect& source) override { full_screen_source_ = source; }
    void save_file(const std::string& name, std::string text, std::function<void(SaveOutcome)> on_done) override;

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        ~Video();
    };

    void browse(const std::string& url) override;

    void handle(const SDL_Event& event, Stage& stage);
    void handle_window_event(const SDL_WindowEvent& event, Stage& stage);
    void handle_button(const SDL_MouseButtonEvent& event, Stage& stage);
    Point to_stage(int x, int y) const;
    View view() const;
    bool hidden() const;
    void follow_display_state();
    void follow_save_dialog();
    double draw(const Stage& stage);
    void stretch(bool over_display);
    static bool moves_things(const SDL_Event& event);

    ReadAhead read_ahead_;
    Video video_;
    Sdl<SDL_Window> window_;
    Sdl<SDL_Cursor> hand_;
    std::unique_ptr<Canvas> canvas_;
    Rasterizer rasterizer_;
    Damage damage_;
    std::unique_ptr<SaveDialog> save_dialog_;
    std::function<void(SaveOutcome)> on_saved_;
    Rect full_screen_source_ = STAGE_RECT;
    bool full_screen_ = false;
    /// Where the window stood before it was stretched over a display that no window manager looks after.
    std::optional<SDL_Rect> stretched_;
    bool active_ = true;
    bool shows_hand_ = false;
    bool drawn_ = false;
    bool closed_ = false;
    /// Until then every frame is drawn; after it, while little moves, fewer.
    Duration lively_until_{};
};

}  // namespace pendrake
