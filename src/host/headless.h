#pragma once

#include <map>
#include <vector>

#include "engine/audio.h"
#include "engine/scope.h"
#include "engine/store.h"
#include "host/desktop_system.h"

namespace pendrake {

/// A machine without a screen, whose device clock runs with the program clock.
class HeadlessSystem : public DesktopSystem {
public:
    HeadlessSystem(Scheduler& scheduler, DeviceTime start, std::filesystem::path data_dir)
        : DesktopSystem(std::move(data_dir)), start_time(start), scope_(scheduler) {}

    DeviceTime device_time() const override;
    LoadProgress load_progress() const override { return progress; }
    Box screen() const override { return screen_size; }
    bool full_screen() const override { return full_screen_; }
    void set_full_screen(bool full_screen) override;
    void set_full_screen_source(const Rect& source) override { full_screen_source = source; }

    /// What the device clock read when the program started. Changing it sets the clock.
    DeviceTime start_time;
    LoadProgress progress{1, 1};
    Box screen_size;
    Rect full_screen_source;
    std::vector<std::string> opened_urls;

private:
    void browse(const std::string& url) override { opened_urls.push_back(url); }

    bool full_screen_ = false;
    Scope scope_;
};

/// Plays nothing, but knows what it was asked to play. A sound that does not loop lasts a second.
class SilentAudio : public Audio {
public:
    struct Voice {
        std::string name;
        bool loop = false;
        double volume = 0;
        Duration start{};
    };

    explicit SilentAudio(const Scheduler& scheduler) : scheduler_(scheduler) {}

    std::optional<Channel> play(const std::filesystem::path& file, bool loop, double volume) override;
    bool playing(Channel channel) const override;
    void set_volume(Channel channel, double volume) override;
    void stop(Channel channel) override { voices_.erase(channel); }
    void stop_all() override { voices_.clear(); }
    void set_global_volume(double volume) override { global_volume_ = volume; }
    /// The sounds keep their time by the program clock, which stands still with them.
    void hold(bool held) override { held_ = held; }

    /// The names of the sounds started since the last call.
    std::vector<std::string> take_played();
    std::vector<Voice> voices() const;
    double global_volume() const { return global_volume_; }
    bool held() const { return held_; }

private:
    bool sounding(const Voice& voice) const { return voice.loop || scheduler_.now() < voice.start + 1s; }

    const Scheduler& scheduler_;
    std::uint64_t started_ = 0;
    double global_volume_ = 1;
    bool held_ = false;
    std::map<Channel, Voice> voices_;
    std::vector<std::string> played_;
};

/// A store that lasts as long as the object does.
class MemoryStore : public Store {
public:
    std::optional<std::string> read() override { return document; }
    bool write(std::string_view text) override;
    std::optional<std::string> set_aside() override {
        if (!document) return std::nullopt;
        document.reset();
        return "aside";
    }

    std::optional<std::string> document;
};

}  // namespace pendrake
