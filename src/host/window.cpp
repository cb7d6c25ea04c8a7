/*
 * Opens the game's window and runs the loop that ties SDL, the stage and the scheduler to the real
 * clock. Each pass of `run` draws if a picture is due, sleeps until the next one or an event,
 * handles the events, looks after the display state, the save dialog and the network, and then
 * lets the scheduler catch up. Drawing slows down when little moves: `lively_until_` is pushed
 * forward by input and by large changes, and past it the calm period applies. Positions from SDL
 * go through `to_stage`, which uses the same view as `draw`.
 */
#include "host/window.h"

#include <SDL_image.h>

#include <cstdlib>
#include <utility>

#include "engine/display/stage.h"
#include "engine/http.h"
#include "engine/log.h"
#include "host/ending_signals.h"
#include "host/window_manager.h"

namespace pendrake {
namespace {

using Clock = std::chrono::steady_clock;

/// After a longer stall the game goes on from where it was, instead of racing through what it missed.
constexpr Duration LONGEST_CATCH_UP = 500ms;
// Also the pace while the clock is held. Events still end the sleep early.
constexpr Duration HIDDEN_PERIOD = 100ms;
/// While nothing but slow ambient motion goes on, a picture a twentieth of a second is enough to the eye.
constexpr Duration CALM_PERIOD = 50ms;
/// The player's hand, or a picture that changed over more than this share of the window, asks for every frame again.
constexpr Duration LIVELY_AFTER_INPUT = 1s;
constexpr Duration LIVELY_AFTER_MOTION = 500ms;
constexpr double LIVELY_SHARE = 0.08;

std::runtime_error sdl_failure(const std::string& what) { return std::runtime_error(what + ": " + SDL_GetError()); }

// Looks in the table first, then maps letters to their capitals, so `SDLK_c` (99) becomes 99 - 97
// + 65 = 67, 'C'. Digits keep their code, and other keys give nothing.
std::optional<Key> key_of(SDL_Keysym pressed) {
    constexpr std::pair<SDL_Keycode, Key> named[] = {
        {SDLK_BACKSPACE, Key::backspace},
        {SDLK_TAB, Key::tab},
        {SDLK_RETURN, Key::enter},
        {SDLK_KP_ENTER, Key::enter},
        {SDLK_ESCAPE, Key::escape},
        {SDLK_SPACE, Key::space},
        {SDLK_END, Key::end},
        {SDLK_HOME, Key::home},
        {SDLK_LEFT, Key::left},
        {SDLK_UP, Key::up},
        {SDLK_RIGHT, Key::right},
        {SDLK_DOWN, Key::down},
        {SDLK_DELETE, Key::del},
        {SDLK_AC_BACK, Key::escape},
    };
    for (const auto& [code, key] : named) {
        if (code == pressed.sym) return key;
    }
    if (pressed.sym >= SDLK_a && pressed.sym <= SDLK_z) return Key{pressed.sym - SDLK_a + 'A'};
    if (pressed.sym >= SDLK_0 && pressed.sym <= SDLK_9) return Key{pressed.sym};
    return std::nullopt;
}

/// Shrinks the wanted size until it fits on the desktop.
Box fitted(const WindowSettings& settings) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {0, 0, settings.width, settings.height};
    // The 1.0 keeps a small window from being enlarged. A wanted 1024 by 768 on a usable 1920 by
    // 720 gives 720 / 768 = 0.9375, hence 960 by 720.
    const double scale = std::min({1.0, 1.0 * usable.w / settings.width, 1.0 * usable.h / settings.height});
    return Box::nearest({0, 0, settings.width * scale, settings.height * scale});
}

}  // namespace

Window::Video::Video() {
    // Left to itself, SDL falls back on a driver that shows nothing.
    const bool x11 = std::getenv("DISPLAY") != nullptr;
    const bool wayland = std::getenv("WAYLAND_DISPLAY") != nullptr;
    if (!x11 && !wayland && !std::getenv("SDL_VIDEODRIVER")) {
        throw std::runtime_error("there is no display to open a window on (DISPLAY is not set)");
    }
    // With both displays on offer X11 is tried first, and Wayland serves as the fallback.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, !wayland ? "x11" : x11 ? "x11,wayland" : "wayland");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The program's own handlers end the loop on SIGINT, SIGTERM and SIGHUP alike.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw sdl_failure("there is no display to open a window on");
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

// `video_` is declared before the window, cursor and canvas, so SDL's video is running when they
// are made and is shut down only after they are gone.
Window::Window(const WindowSettings& settings, const std::filesystem::path& bundle, std::filesystem::path data_dir)
    : DesktopSystem(std::move(data_dir)), read_ahead_(bundle) {
    const Box size = fitted(settings);
    window_.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w,
                                   size.h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) throw sdl_failure("cannot open a window");
    SDL_SetWindowMinimumSize(window_.get(), 320, 240);
    if (const Sdl<SDL_Surface> icon(IMG_Load((bundle / "icon.png").c_str())); icon)
        SDL_SetWindowIcon(window_.get(), icon.get());
    hand_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));

    using Renderer = WindowSettings::Renderer;
    // A null canvas from `make_gpu_canvas` leads to the software one below, even if the settings
    // asked for the graphics card.
    if (settings.renderer == Renderer::gpu || (settings.renderer == Renderer::automatic && has_gpu())) {
        canvas_ = make_gpu_canvas(window_.get());
    }
    log::trace("drawing with the {}", canvas_ ? "graphics card" : "processor");
    if (!canvas_) canvas_ = make_software_canvas(window_.get());
}

Window::~Window() = default;

void Window::run(Scheduler& scheduler, Stage& stage, Http& http) {
    // The real moment at which the scheduler's clock would have read zero, so `Clock::now() -
    // epoch` is the time it should reach. A stall moves it later: with the scheduler at 10 s and
    // 13 s gone by, it becomes now - 10.5 s, and the game catches up half a second instead of
    // three.
    Clock::time_point epoch = Clock::now() - scheduler.now();
    std::int64_t drawn_frame = -1;
    Duration drawn_at{};
    bool repaint = false;
    while (!closed_ && !EndingSignals::received()) {
        const bool asked = std::exchange(repaint, false);
        const bool calm = scheduler.now() >= lively_until_;
        // The same frame is not drawn twice unless a repaint is asked for, and in calm times
        // pictures are at least 50 ms apart.
        const bool due_to_draw =
            drawn_frame != scheduler.frame() && (!calm || scheduler.now() >= drawn_at + CALM_PERIOD);
        if ((due_to_draw || asked) && !hidden()) {
            drawn_frame = scheduler.frame();
            drawn_at = scheduler.now();
            if (draw(stage) > LIVELY_SHARE) lively_until_ = scheduler.now() + LIVELY_AFTER_MOTION;
        }

        const bool resting = hidden() || scheduler.held();
        const Duration due = resting ? scheduler.now() + HIDDEN_PERIOD
                             : calm  ? std::max(scheduler.next_frame_time(), drawn_at + CALM_PERIOD)
                                     : scheduler.next_frame_time();
        // Rounded up, because rounding down would turn the last part of a millisecond into no rest
        // at all and keep the loop spinning until the frame is due.
        const auto rest = std::chrono::ceil<std::chrono::milliseconds>(epoch + due - Clock::now());
        // With a null event SDL leaves what arrived in the queue, where the polling below finds
        // it.
        if (rest > 0ms) SDL_WaitEventTimeout(nullptr, static_cast<int>(rest.count()));

        // A held clock goes on from where it stood.
        epoch = scheduler.held() ? Clock::now() - scheduler.now()
                                 : std::max(epoch, Clock::now() - scheduler.now() - LONGEST_CATCH_UP);
        bool events = false;
        for (SDL_Event event; SDL_PollEvent(&event); events = true) {
            if (moves_things(event)) lively_until_ = scheduler.now() + LIVELY_AFTER_INPUT;
            handle(event, stage);
        }
        // No frame comes while the clock is held, so what the events changed, the pause sign first, is drawn at once.
        repaint = events && scheduler.held();
        follow_display_state();
        follow_save_dialog();
        // The zero wait matters: this is the thread that draws, and its sleeping is done above.
        http.poll(0ms);
        scheduler.run_until(std::chrono::floor<Duration>(Clock::now() - epoch));
    }
}

/// Gives the share of the window that changed.
double Window::draw(const Stage& stage) {
    // `exchange` stores the new state and returns the old one, so the cursor is set only when the
    // two differ.
    if (std::exchange(shows_hand_, stage.shows_hand()) != stage.shows_hand()) {
        SDL_SetCursor(shows_hand_ ? hand_.get() : SDL_GetDefaultCursor());
    }
    const View current = view();
    const std::vector<Blit> blits = current.frame(stage.root(), rasterizer_);
    const std::vector<Box> changed = damage_.compare(blits, current.target());
    // Nothing is presented, and the share of 0 does not prolong the lively period.
    if (changed.empty()) return 0;
    canvas_->present(blits, changed);
    if (!std::exchange(drawn_, true)) log::trace("the first picture is drawn");
    // In a window of 1024 by 768, a changed box of 300 by 200 is a share of 0.076 and leaves the
    // calm pace alone; one of 320 by 200 is 0.081, above `LIVELY_SHARE`.
    double area = 0;
    for (const Box& box : changed) area += 1.0 * box.w * box.h;
    return area / (1.0 * current.target().w * current.target().h);
}

// Picks the events after which `run` draws every frame for a second. Releasing a key is not among
// them.
bool Window::moves_things(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
        case SDL_KEYDOWN:
        case SDL_TEXTINPUT:
        case SDL_WINDOWEVENT: return true;
        default: return false;
    }
}

// A letter key can reach the stage twice, as `key_down` and as typed text, since SDL reports the
// two separately. Keys that `key_of` does not know are dropped.
void Window::handle(const SDL_Event& event, Stage& stage) {
    switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_WINDOWEVENT: handle_window_event(event.window, stage); break;
        case SDL_MOUSEMOTION: stage.pointer_move(to_stage(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handle_button(event.button, stage); break;
        case SDL_TEXTINPUT: stage.type(event.text.text); break;
        case SDL_KEYDOWN:
            if (const auto key = key_of(event.key.keysym)) stage.key_down(*key);
            break;
        default: break;
    }
}

/// SDL reports the first finger on a touch screen as the left button.
void Window::handle_button(const SDL_MouseButtonEvent& event, Stage& stage) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Point point = to_stage(event.x, event.y);
    if (event.state == SDL_PRESSED) return stage.pointer_down(point);
    stage.pointer_up(point);
    // A lifted finger hovers nowhere, unlike a mouse. This comes after `pointer_up`, so that the
    // release still counts at its point.
    if (event.which == SDL_TOUCH_MOUSEID) stage.pointer_leave();
}

void Window::handle_window_event(const SDL_WindowEvent& event, Stage& stage) {
    switch (event.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: damage_.forget(); break;
        case SDL_WINDOWEVENT_LEAVE: stage.pointer_leave(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            // SDL may report lost focus, minimizing and hiding for a single action. `active_`
            // turns them into one message, and likewise for the return.
            if (!std::exchange(active_, true)) send(APPLICATION_ACTIVATED);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            if (std::exchange(active_, false)) send(APPLICATION_DEACTIVATED);
            break;
        default: break;
    }
}

/// The window manager can change the state too, so it is watched rather than remembered.
void Window::follow_display_state() {
    // A stretched window lacks SDL's flag, yet counts as full screen.
    const bool now_full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0 || stretched_;
    // `full_screen_` already holds the new state when the message is sent, so whoever asks in
    // response gets the right answer.
    if (std::exchange(full_screen_, now_full) != now_full) send(FULL_SCREEN_CHANGED);
}

View Window::view() const {
    const Box size = canvas_->size();
    // The source rectangle has the shape of the screen on which the game started; it may be on another by now.
    const bool source_fits = std::abs(full_screen_source_.w / full_screen_source_.h * size.h - size.w) < 2;
    // For a source shaped 4 to 3, a canvas of 1600 by 1200 matches exactly, while 1920 by 1200 is
    // 320 pixels too wide and falls back to the whole stage. The tolerance of under 2 pixels
    // absorbs rounding.
    return {size.w, size.h, full_screen_ && source_fits ? full_screen_source_ : STAGE_RECT};
}

// SDL gives the mouse in window units, which on a dense display are larger than the canvas's
// pixels. With a window 1000 wide and a canvas 2000 wide, x = 10 becomes 10.5 * 2 = 21; the half
// aims at the middle of the unit. The ratio of the widths serves for both axes.
Point Window::to_stage(int x, int y) const {
    int width = 1;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    const View current = view();
    return current.to_stage(Point{x + 0.5, y + 0.5} * (1.0 * current.target().w / width));
}

bool Window::hidden() const {
    return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

DeviceTime Window::device_time() const {
    return std::chrono::floor<DeviceTime::duration>(std::chrono::system_clock::now());
}

Box Window::screen() const {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
    return {0, 0, mode.w, mode.h};
}

void Window::set_full_screen(bool full_screen) {
    // `stretched_` is tested first, so that a stretched window is put back the way it came even if
    // a window manager has appeared since. `full_screen_` is left to `follow_display_state`, which
    // sees the result.
    if (stretched_ || !window_manager_present(window_.get())) return stretch(full_screen);
    SDL_SetWindowFullscreen(window_.get(), full_screen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

/// SDL would take the display's size for granted, and draw into a window that stays as it was.
void Window::stretch(bool over_display) {
    // Without this, stretching twice would record the display's own bounds as the place to return
    // to.
    if (over_display == stretched_.has_value()) return;
    if (!over_display) {
        const SDL_Rect windowed = *std::exchange(stretched_, std::nullopt);
        SDL_SetWindowBordered(window_.get(), SDL_TRUE);
        SDL_SetWindowSize(window_.get(), windowed.w, windowed.h);
        SDL_SetWindowPosition(window_.get(), windowed.x, windowed.y);
        return;
    }
    SDL_Rect display{};
    // Leaves before anything is touched, so a failure keeps the window as it was and `stretched_`
    // empty.
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_.get()), &display) != 0) return;
    SDL_Rect windowed{};
    SDL_GetWindowPosition(window_.get(), &windowed.x, &windowed.y);
    SDL_GetWindowSize(window_.get(), &windowed.w, &windowed.h);
    // Recorded before the border goes and the window moves, since `stretch(false)` restores
    // exactly these values.
    stretched_ = windowed;
    SDL_SetWindowBordered(window_.get(), SDL_FALSE);
    SDL_SetWindowPosition(window_.get(), display.x, display.y);
    SDL_SetWindowSize(window_.get(), display.w, display.h);
}

/// A dialog that is still open gives way to the new one.
void Window::save_file(const std::string& name, std::string text, std::function<void(SaveOutcome)> on_done) {
    // The earlier caller gets its answer here, before its callback is replaced. The assignment
    // below then destroys the old dialog, which kills its program.
    if (save_dialog_) on_saved_({SaveOutcome::Result::cancelled});
    // The text is copied, not moved, because the fallback still needs it when no dialog starts.
    save_dialog_ = SaveDialog::open(name, text);
    if (!save_dialog_) return DesktopSystem::save_file(name, std::move(text), std::move(on_done));
    on_saved_ = std::move(on_done);
}

void Window::follow_save_dialog() {
    const std::optional<SaveOutcome> outcome = save_dialog_ ? save_dialog_->poll() : std::nullopt;
    if (!outcome) return;
    save_dialog_.reset();
    // The dialog is gone and `on_saved_` is empty before the callback runs, so the callback may
    // itself call `save_file`.
    std::exchange(on_saved_, nullptr)(*outcome);
}

/// SDL starts the browser without a shell.
void Window::browse(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) log::warning("the browser did not open: {}", SDL_GetError());
}

}  // namespace pendrake
