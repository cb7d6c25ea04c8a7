/*
 * Connects the mixer to an SDL device and to a decoding thread. SDL calls `fill_device_buffer` on
 * its own thread, which takes frames from the mixer, while `keep_decoding` tops up the streams
 * every 100 ms, or at once after `play`. With `device_` at 0 neither runs and `play` gives no
 * channel.
 */
#include "host/sdl_audio.h"

#include <SDL.h>

#include <chrono>
#include <utility>

#include "engine/log.h"

namespace pendrake {
namespace {

/// About 12 ms, so that a sound follows its click within a frame.
constexpr Uint16 DEVICE_BUFFER_FRAMES = 512;
constexpr std::chrono::milliseconds DECODING_PERIOD{100};

void fill_device_buffer(void* mixer, Uint8* buffer, int bytes) {
    const std::size_t frames = static_cast<std::size_t>(bytes) / sizeof(AudioFrame);
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<AudioFrame*>(buffer), frames});
}

/// Gives 0 when there is no device.
SDL_AudioDeviceID open_device(Mixer& mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
    SDL_AudioSpec wanted{};
    wanted.freq = AUDIO_RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = DEVICE_BUFFER_FRAMES;
    wanted.callback = fill_device_buffer;
    wanted.userdata = &mixer;
    // The zero for allowed changes makes SDL convert to the device's own format, so the callback
    // gets stereo floats at `AUDIO_RATE`.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return device;
}

}  // namespace

SdlAudio::SdlAudio() : device_(open_device(mixer_)) {
    if (device_ == 0) {
        log::info("playing without sound: {}", SDL_GetError());
        return;
    }
    decoder_ = std::jthread([this](const std::stop_token& stop) { keep_decoding(stop); });
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
    if (device_ == 0) return;
    // Ends the callbacks while `mixer_` still exists; the decoding thread is joined afterwards,
    // with the members.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<Audio::Channel> SdlAudio::play(const std::filesystem::path& file, bool loop, double volume) {
    if (device_ == 0) return std::nullopt;
    const std::optional<Channel> channel = mixer_.play(file, loop, volume);
    {
        const std::scoped_lock lock(wake_mutex_);
        // Set under the lock, so that a start between the decoder's check and its sleep is not
        // missed.
        sound_started_ = true;
    }
    wake_.notify_one();
    return channel;
}

void SdlAudio::keep_decoding(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        mixer_.decode_ahead();
        std::unique_lock lock(wake_mutex_);
        wake_.wait_for(lock, stop, DECODING_PERIOD, [this] { return std::exchange(sound_started_, false); });
    }
}

}  // namespace pendrake
