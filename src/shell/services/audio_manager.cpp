/*
 * Turns sound requests into channels on the audio engine and remembers those it started, so that
 * later requests can stop or fade them by type or kind. A channel's target volume is 1 or 0, read
 * from the player's record when the request is carried out, while the global volume is a separate
 * switch over everything. Stacked requests wait for the next frame and are merged by name. Fades
 * and that wait run in the object's scope.
 */
#include "shell/services/audio_manager.h"

#include "config/config.h"
#include "shell/services/user_data.h"
#include "utils/utils.h"

namespace pendrake {
namespace {

constexpr int FADE_STEPS = 20;

}  // namespace

AudioManager::AudioManager(Audio& audio, Scheduler& scheduler, Bundle& bundle, const Config& config,
                           const UserData& record)
    : audio_(audio), bundle_(bundle), config_(config), record_(record), scope_(scheduler) {
    on_sound();
}

void AudioManager::sound_event(const SoundObj& request) {
    if (request.play) play_audio(request);
    if (request.stop) stop_audios(request);
    if (request.stop_all) stop_all();
    if (request.mute) mute(request);
    if (request.pause_music) pause_music();
    if (request.resume_music) resume_music();
}

void AudioManager::play_audio(const SoundObj& request) {
    if (!request.stacked) return start(request);
    // Only the first request of a batch books the frame. The map keeps one entry per name, so an
    // effect asked for three times within a frame plays once, with the last request's fields.
    if (stacked_.empty()) scope_.next_frame([this] { play_stacked(); });
    stacked_[request.sound_name] = request;
}

void AudioManager::stop_audios(const SoundObj& request) {
    for (const Playing& sound : playing_) {
        if (sound.sound_type != request.sound_type) continue;
        // When the setting is off the volumes are equal, so the channel stops at once. The entry
        // stays listed until start() drops ended channels, which keeps this loop valid.
        fade(sound.channel, setting(sound.audio_kind), 0, request.fade,
             [this, channel = sound.channel] { audio_.stop(channel); });
    }
}

void AudioManager::mute(const SoundObj& request) {
    // The record must hold the new setting before this call: switched on gives 0 to 1, switched
    // off gives 1 to 0.
    const double volume = setting(request.audio_kind);
    fade_kind(request.audio_kind, 1 - volume, volume, request.fade);
}

void AudioManager::stop_all() {
    audio_.stop_all();
    playing_.clear();
}

void AudioManager::pause_music() { fade_kind(AudioKind::music, 0, 0, {}); }

void AudioManager::resume_music() { fade_kind(AudioKind::music, 0, setting(AudioKind::music), {}); }

void AudioManager::no_sound() { audio_.set_global_volume(0); }

void AudioManager::on_sound() { audio_.set_global_volume(1); }

void AudioManager::append_library(const SoundLibrary& sounds) {
    for (const auto& [name, file] : sounds) library_[name] = file;
}

void AudioManager::start(const SoundObj& request) {
    std::erase_if(playing_, [this](const Playing& sound) { return !audio_.playing(sound.channel); });
    const double volume = setting(request.audio_kind);
    const bool fades_in = request.fade > 0ms;
    // A sound whose setting is off still plays, at volume 0, so that mute() or resume_music() can
    // bring it up midway.
    const auto channel = audio_.play(file_of(request.sound_name), request.loop, fades_in ? 0 : volume);
    if (!channel) return;
    if (fades_in) fade(*channel, 0, volume, request.fade);
    playing_.push_back({request.sound_type, request.audio_kind, *channel});
}

void AudioManager::play_stacked() {
    for (const auto& [name, request] : std::exchange(stacked_, {})) start(request);
}

const std::filesystem::path& AudioManager::file_of(const std::string& name) {
    const auto [entry, is_new] = library_.try_emplace(name);
    if (is_new) entry->second = sound_load(bundle_, config_->urls.audio + name + ".mp3");
    return entry->second;
}

double AudioManager::setting(AudioKind kind) const {
    return (kind == AudioKind::music ? record_.music() : record_.sound()) ? 1 : 0;
}

void AudioManager::fade(Audio::Channel channel, double from, double to, Duration duration, Scope::Action on_end) {
    const auto step_to = [=, this](int step) {
        audio_.set_volume(channel, from + (to - from) * step / FADE_STEPS);
        if (step == FADE_STEPS && on_end) on_end();
    };
    if (duration <= 0ms || from == to) return step_to(FADE_STEPS);
    // A 400 ms fade from 0 to 1 sets 0 now, then adds 0.05 on each 20 ms tick. Ticks count from 0,
    // hence the tick + 1, and the last one reaches `to` and runs on_end.
    step_to(0);
    const auto period = std::chrono::floor<std::chrono::milliseconds>(duration / FADE_STEPS);
    scope_.repeat(period, FADE_STEPS, [step_to](int tick) { step_to(tick + 1); });
}

void AudioManager::fade_kind(AudioKind kind, double from, double to, Duration duration) {
    for (const Playing& sound : playing_) {
        if (sound.audio_kind == kind) fade(sound.channel, from, to, duration);
    }
}

}  // namespace pendrake
