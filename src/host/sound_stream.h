#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "host/audio_frame.h"

class SndfileHandle;

namespace pendrake {

/// A sound file decoded a little ahead of its playing. One thread decodes and another reads; neither waits.
class SoundStream {
public:
    /// Does not touch the file yet.
    SoundStream(std::filesystem::path file, bool loop);
    ~SoundStream();

    const std::filesystem::path& file() const { return file_; }

    /// Decodes one more chunk. False when there is no room for one, or nothing more to decode.
    bool decode_chunk();

    /// Fills the front of `frames` with what is ready, and returns that part.
    std::span<AudioFrame> read(std::span<AudioFrame> frames);

    std::size_t frames_read() const { return read_; }
    /// Whether everything has been read. A file that cannot be decoded ends at once.
    bool ended() const { return exhausted_ && read_ == written_; }

private:
    bool open();
    std::size_t decode_into(std::span<AudioFrame> frames);

    std::filesystem::path file_;
    bool loop_;
    std::unique_ptr<SndfileHandle> decoder_;
    std::vector<AudioFrame> ring_;
    std::atomic<std::size_t> written_ = 0;
    std::atomic<std::size_t> read_ = 0;
    std::atomic<bool> exhausted_ = false;
};

}  // namespace pendrake
