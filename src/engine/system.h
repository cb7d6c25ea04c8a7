#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/event.h"
#include "engine/geometry.h"
#include "engine/time.h"

namespace pendrake {

class Bitmap;

/// The program has come to the front, or has left it.
inline constexpr EventType<> APPLICATION_ACTIVATED{"APPLICATION_ACTIVATED"};
inline constexpr EventType<> APPLICATION_DEACTIVATED{"APPLICATION_DEACTIVATED"};
/// The display state has changed, or is being reported afresh; `System::full_screen` has it.
inline constexpr EventType<> FULL_SCREEN_CHANGED{"FULL_SCREEN_CHANGED"};

struct LoadProgress {
    std::uint64_t loaded = 0;
    /// 0 while it is not known.
    std::uint64_t total = 0;
};

struct SaveOutcome {
    enum class Result {
        /// Written where the user chose.
        saved,
        /// There was no dialog to ask with, so it went to the data folder: tell the user the path.
        saved_unasked,
        cancelled,
        failed,
    };

    Result result = Result::cancelled;
    std::string path;
};

/// What is left of the machine once pictures, sound, store and network are set aside. It sends the events above.
class System : public Emitter {
public:
    virtual DeviceTime device_time() const = 0;
    /// How much of the bundle has been read.
    virtual LoadProgress load_progress() const = 0;

    /// In pixels; empty when it is not known.
    virtual Box screen() const = 0;
    virtual bool full_screen() const = 0;
    /// FULL_SCREEN_CHANGED follows later, never inside the call.
    virtual void set_full_screen(bool full_screen) = 0;
    /// The part of the stage's plane that full screen shows.
    virtual void set_full_screen_source(const Rect& source) = 0;

    /// Opens an http or https address in the browser, and refuses any other.
    virtual void open_url(const std::string& url) = 0;
    /// Reads a PNG or JPEG file's bytes; null when they are neither.
    virtual std::shared_ptr<Bitmap> decode_picture(std::string_view bytes) = 0;
    /// Writes a text file where the user chooses.
    virtual void save_file(const std::string& name, std::string text, std::function<void(SaveOutcome)> on_done) = 0;
};

}  // namespace pendrake
