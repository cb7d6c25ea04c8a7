#include "reverb.h"

#include <array>

#include "filter.h"

namespace bake_audio {
namespace {

// Lengths in frames, prime so that no echoes pile up.
constexpr std::array<std::size_t, 4> DIFFUSER_LENGTHS = {149, 211, 401, 587};
constexpr std::array<std::size_t, 8> WALL_LENGTHS = {1123, 1399, 1657, 1949, 2281, 2609, 3011, 3449};
constexpr float DIFFUSION = 0.68F;
constexpr float BRIGHTNESS = 0.62F;
/// Bass is kept out of the room, where it would only muddy the harmony.
constexpr double LOWEST_ECHO = 220;

class Delay {
public:
    explicit Delay(std::size_t length) : samples_(length) {}

    float oldest() const { return samples_[place_]; }
    void push(float sample) {
        samples_[place_] = sample;
        if (++place_ == samples_.size()) place_ = 0;
    }

private:
    std::vector<float> samples_;
    std::size_t place_ = 0;
};

/// A feedback delay network behind a chain of all-pass diffusers.
class Room {
public:
    explicit Room(double decay) {
        low_cut_.tune(LOWEST_ECHO, 0.7);
        for (const std::size_t length : DIFFUSER_LENGTHS) diffusers_.emplace_back(length);
        for (const std::size_t length : WALL_LENGTHS) {
            walls_.push_back({Delay(length), static_cast<float>(gain_of(-60 * seconds_of(length) / decay)), 0});
        }
    }

    Frame pass(Frame frame) {
        // The faint offset keeps a dying tail away from the denormal numbers, which are slow.
        const float input = diffuse(static_cast<float>(low_cut_.pass(frame.left + frame.right + 1e-9).high) + 1e-12F);
        std::array<float, WALL_LENGTHS.size()> echoes{};
        for (std::size_t i = 0; i < echoes.size(); ++i) {
            Wall& wall = walls_[i];
            wall.dulled += BRIGHTNESS * (wall.delay.oldest() - wall.dulled);
            echoes[i] = wall.dulled * wall.gain;
        }
        const Frame output{echoes[0] - echoes[2] + echoes[5] - echoes[7],
                           echoes[1] - echoes[3] + echoes[4] - echoes[6]};
        scatter(echoes);
        for (std::size_t i = 0; i < echoes.size(); ++i) walls_[i].delay.push(echoes[i] + input);
        return output * 0.2;
    }

private:
    struct Wall {
        Delay delay;
        float gain;
        float dulled;
    };

    float diffuse(float sample) {
        for (Delay& delay : diffusers_) {
            const float fed = sample + DIFFUSION * delay.oldest();
            sample = delay.oldest() - DIFFUSION * fed;
            delay.push(fed);
        }
        return sample;
    }

    /// A Hadamard transform: every echo reaches every wall, and no energy is lost or gained.
    static void scatter(std::array<float, WALL_LENGTHS.size()>& echoes) {
        constexpr float HALF_POWER = std::numbers::sqrt2_v<float> / 2;
        for (std::size_t span = 1; span < echoes.size(); span *= 2) {
            for (std::size_t i = 0; i < echoes.size(); ++i) {
                if ((i & span) != 0) continue;
                const float difference = echoes[i] - echoes[i + span];
                echoes[i] = (echoes[i] + echoes[i + span]) * HALF_POWER;
                echoes[i + span] = difference * HALF_POWER;
            }
        }
    }

    Filter low_cut_;
    std::vector<Delay> diffusers_;
    std::vector<Wall> walls_;
};

}  // namespace

Waveform reverberate(const Waveform& input, double decay) {
    Waveform output = input;
    output.resize(input.size() + frames_in(decay));
    Room room(decay);
    for (Frame& frame : output) frame = room.pass(frame);
    return output;
}

}  // namespace bake_audio
