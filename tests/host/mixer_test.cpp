/*
 * Plays generated sounds through Mixer and measures the samples that come out. No device or
 * decoding thread takes part: listen() takes both turns itself, so a test decides exactly how many
 * frames pass. Tests start sounds, let volume glides settle, and compare peaks, steps or power
 * with values worked out beforehand. The output lags by Limiter::LOOK_AHEAD frames, which the
 * tests that compare frame by frame skip first.
 */
#include "host/mixer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <numeric>
#include <sndfile.hh>

namespace pendrake {
namespace {

using Samples = std::vector<float>;

/// A sine of 100 frames a cycle, so any whole number of cycles loops.
Samples tone(std::size_t frames, float height) {
    Samples samples(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        // The remainder is taken before the sine, so every cycle has exactly the same values and
        // rounds of a loop can be compared with ==.
        samples[i] = height * std::sin(2 * std::numbers::pi_v<float> * static_cast<float>(i % 100) / 100);
    }
    return samples;
}

float peak(const Samples& samples) {
    // max() gives back the sample itself, sign included, so the outer abs() is needed. The list
    // must not be empty.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

double mean_square(const Samples& samples) {
    double sum = 0;
    for (const float sample : samples) sum += sample * sample;
    return sum / static_cast<double>(samples.size());
}

float largest_step(const Samples& samples) {
    float largest = 0;
    // A click shows as a jump between neighbouring samples. Fewer than two samples give 0.
    for (std::size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

class MixerTest : public testing::Test {
protected:
    MixerTest() { std::filesystem::create_directories(folder); }
    ~MixerTest() override { std::filesystem::remove_all(folder); }

    std::filesystem::path sound(const std::string& name, const Samples& samples,
                                int format = SF_FORMAT_WAV | SF_FORMAT_FLOAT) {
        SndfileHandle file((folder / name).string(), SFM_WRITE, format, 2, AUDIO_RATE);
        // Both channels get the same sample, so listening to the left one is enough.
        for (const float sample : samples) file.writef(std::array{sample, sample}.data(), 1);
        return folder / name;
    }

    /// Takes the decoding thread's and the device's turns, and gives the left channel.
    Samples listen(std::size_t frames) {
        Samples heard;
        while (heard.size() < frames) {
            // Buffers hold at most 700 frames: 2000 frames are taken as 700, 700 and 600.
            std::vector<AudioFrame> buffer(std::min<std::size_t>(700, frames - heard.size()));
            mixer.decode_ahead();
            mixer.mix(buffer);
            for (const AudioFrame& frame : buffer) heard.push_back(frame.left);
        }
        return heard;
    }

    /// What is heard once every glide has ended.
    float settled_peak() {
        listen(2000);
        return peak(listen(500));
    }

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("pendrake-mixer-" + std::to_string(getpid()));
    Mixer mixer;
};

TEST_F(MixerTest, PlaysAnEffectUnchangedAndOnce) {
    const Samples effect = tone(50'000, 0.15F);
    const auto channel = mixer.play(sound("effect", effect), false, 1).value();
    EXPECT_TRUE(mixer.playing(channel));

    listen(Limiter::LOOK_AHEAD);
    EXPECT_EQ(listen(effect.size()), effect);
    EXPECT_FALSE(mixer.playing(channel));
    EXPECT_EQ(peak(listen(1000)), 0);
}

TEST_F(MixerTest, LoopsAnOggFileWithoutGainingOrLosingAFrame) {
    // These are 103 whole cycles, so the end of the tone runs smoothly into its start. One frame
    // gained or lost would shift every later round.
    constexpr std::size_t LENGTH = 10'300;
    const auto channel = mixer.play(sound("loop", tone(LENGTH, 0.15F), SF_FORMAT_OGG | SF_FORMAT_VORBIS), true, 1);

    listen(Limiter::LOOK_AHEAD);
    const Samples first_round = listen(LENGTH);
    EXPECT_NEAR(peak(first_round), 0.15, 0.02);
    for (int round = 0; round < 5; ++round) ASSERT_EQ(listen(LENGTH), first_round);
    EXPECT_TRUE(mixer.playing(channel.value()));
}

TEST_F(MixerTest, VolumesMultiplyAndChangeWithoutAClick) {
    // The samples are constant, so any step that is heard comes from a change of volume.
    const auto file = sound("level", Samples(1000, 0.06F));
    const auto first = mixer.play(file, true, 1).value();
    const auto second = mixer.play(file, true, 0.5).value();
    // 0.06 at full volume plus 0.06 at half gives 0.09.
    EXPECT_NEAR(settled_peak(), 0.09, 1e-4);

    mixer.set_volume(second, 1);
    mixer.set_global_volume(0.5);
    // Jumping straight from 0.09 to the new 0.06 would be a step of 0.03, thirty times what is
    // allowed.
    EXPECT_LT(largest_step(listen(2000)), 0.001);
    EXPECT_NEAR(settled_peak(), 0.06, 1e-4);

    mixer.stop(first);
    // The channel counts as ended at once, though its sound still fades out below.
    EXPECT_FALSE(mixer.playing(first));
    EXPECT_LT(largest_step(listen(2000)), 0.001);
    EXPECT_NEAR(settled_peak(), 0.03, 1e-4);

    mixer.stop_all();
    // Setting the volume of a stopped channel must not bring it back.
    mixer.set_volume(second, 1);
    EXPECT_EQ(settled_peak(), 0);
}

TEST_F(MixerTest, ASoundStartedWhileAllIsSilencedIsNeverHeard) {
    mixer.set_global_volume(0);
    // The sound has to begin at the silenced level. Gliding down to it from full volume would be
    // heard.
    mixer.play(sound("effect", Samples(1000, 0.4F)), false, 1);
    EXPECT_EQ(peak(listen(2000)), 0);
}

TEST_F(MixerTest, HeldSoundsAreSilentAndThenPlayOutWhole) {
    // The sum tells how much of the sounds was played, whenever that was: two sounds of 1000
    // frames at 0.25 make 500.
    const auto sum = [](const Samples& samples) { return std::accumulate(samples.begin(), samples.end(), 0.0); };
    mixer.play(sound("effect", Samples(1000, 0.25F)), false, 1);
    const double before = sum(listen(400));
    mixer.hold(true);
    mixer.play(sound("later", Samples(1000, 0.25F)), false, 1);
    EXPECT_EQ(peak(listen(3000)), 0);

    mixer.hold(false);
    EXPECT_NEAR(before + sum(listen(4000)), 2 * 1000 * 0.25, 1e-3);
}

TEST_F(MixerTest, APileOfSoundsIsTurnedDownRatherThanClippedAndTheMusicComesBack) {
    mixer.play(sound("music", tone(1000, 0.12F)), true, 1);
    listen(1000);
    // Six tones in step would reach 4.8 on top of the music.
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) mixer.play(sound(name, tone(5000, 0.8F)), false, 1);

    EXPECT_LE(peak(listen(1000)), Limiter::CEILING + 1e-4);
    // A clipped sine would be far steeper than a whole one of the same height.
    EXPECT_LE(largest_step(listen(3000)), largest_step(tone(100, Limiter::CEILING)) + 0.002);
    listen(5 * AUDIO_RATE);
    EXPECT_NEAR(settled_peak(), 0.12, 0.001);
}

TEST_F(MixerTest, APileOfSoundsIsHeldNearTheLevelOfPlay) {
    const auto file = sound("spark", tone(2 * AUDIO_RATE, 0.12F));
    mixer.play(file, false, 1);
    listen(AUDIO_RATE / 2);
    // A sine of height h has a mean square of h²/2, here 0.12² / 2 = 0.0072.
    EXPECT_NEAR(mean_square(listen(AUDIO_RATE / 4)), 0.0072, 1e-4) << "one sound passes unchanged";

    // Each copy starts 1000 frames, ten whole cycles, after the last, so all eight are in step.
    // Left alone they would have 64 times the power of one, about 0.46.
    for (int copy = 1; copy < 8; ++copy) {
        mixer.play(file, false, 1);
        listen(1000);
    }
    listen(AUDIO_RATE / 2);
    // Eight in step add up to 18 dB more than one. Held down, they are still louder, but by less than 7 dB.
    const double held = mean_square(listen(AUDIO_RATE / 4));
    EXPECT_GT(held, Leveller::LIMIT);
    EXPECT_LT(held, 4 * Leveller::LIMIT);
}

TEST_F(MixerTest, CopiesStartedTogetherAddUpAsPowers) {
    const auto file = sound("box", Samples(5000, 0.03F));
    for (int copy = 0; copy < 9; ++copy) mixer.play(file, false, 1);
    // Nine copies sound three times as loud as one, by the square root: 3 × 0.03 = 0.09, not 0.27.
    EXPECT_NEAR(settled_peak(), 0.09, 1e-4);
}

TEST_F(MixerTest, AFullMixerRefusesEffectsButNotMusic) {
    const auto file = sound("effect", Samples(500, 0.01F));
    for (std::size_t i = 0; i < Mixer::EFFECT_CHANNELS; ++i) ASSERT_TRUE(mixer.play(file, false, 1));
    EXPECT_FALSE(mixer.play(file, false, 1));
    EXPECT_TRUE(mixer.play(file, true, 1));
    // The effects last 500 frames, so by now they have ended and freed their channels.
    listen(1000);
    EXPECT_TRUE(mixer.play(file, false, 1));
}

TEST_F(MixerTest, MissingBrokenAndEmptyFilesPlayNothing) {
    EXPECT_FALSE(mixer.play(folder / "missing", false, 1));

    std::ofstream(folder / "broken") << "not a sound";
    // These get a channel and end by themselves, even though they are asked to loop. A loop
    // without frames must not go round for ever.
    for (const auto& file : {folder / "broken", sound("empty", {})}) {
        const auto channel = mixer.play(file, true, 1).value();
        EXPECT_EQ(peak(listen(1000)), 0);
        EXPECT_FALSE(mixer.playing(channel));
    }
}

}  // namespace
}  // namespace pendrake
