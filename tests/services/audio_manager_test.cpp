/*
 * Sends sound events to the fixture's audio manager, then reads the silent audio behind it to see
 * which voices are left and how loud they are. The tests move time on with wait or wait_frames, so
 * a fade can be checked at an exact point. The last test compares the audio library with the files
 * in the test bundle.
 */
#include "shell/services/audio_manager.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "shell/services/embedded_content.h"
#include "support/services_fixture.h"
#include "utils/utils.h"

namespace pendrake {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;
using testing::IsEmpty;

struct AudioPlayer : testing::Test, ServicesFixture {
    std::vector<double> volumes() const {
        std::vector<double> volumes;
        for (const SilentAudio::Voice& voice : audio.voices()) volumes.push_back(voice.volume);
        return volumes;
    }

    AudioManager& player = *game_data.audio_manager;
};

TEST_F(AudioPlayer, OnePieceOfMusicFadesIntoTheNext) {
    player.sound_event(start_music("music_map", {}));
    player.sound_event(stop_music(1s));
    player.sound_event(start_music("music1", 1s));
    wait(250ms);
    // A quarter of the way through both one-second fades: 1 - 0.25 for the old piece, 0.25 for the
    // new. At the full second the old voice must be gone, not kept at zero.
    EXPECT_THAT(volumes(), ElementsAre(DoubleEq(0.75), DoubleEq(0.25)));
    wait(750ms);
    EXPECT_THAT(volumes(), ElementsAre(1));
    EXPECT_EQ(audio.voices().at(0).name, "music1");
}

TEST_F(AudioPlayer, AStopTakesItsWholeGroupAndNoOther) {
    player.sound_event(start_music("music1", {}));
    player.sound_event(start_music("music2", {}));
    player.sound_event(start_music("complete_window", {}, "complete_window"));
    player.sound_event(stop_music({}));
    ASSERT_EQ(audio.voices().size(), 1);
    EXPECT_EQ(audio.voices().at(0).name, "complete_window");

    player.sound_event(stop_music(1s, "complete_window"));
    // This comes in the middle of a one-second fade. The two-second wait below outlasts that fade,
    // so one left running would show on the new piece in the same group.
    player.sound_event({.stop_all = true});
    EXPECT_THAT(volumes(), IsEmpty());
    player.sound_event(start_music("music3", {}, "complete_window"));
    wait(2s);
    EXPECT_THAT(volumes(), ElementsAre(1));
}

TEST_F(AudioPlayer, MusicThatIsSwitchedOffRunsOnInSilence) {
    user_data.set_music(false);
    player.sound_event(start_music("music_map", 1s));
    player.sound_event(sound_effect("dialog"));
    EXPECT_THAT(volumes(), ElementsAre(0, 1));

    user_data.set_music(true);
    player.sound_event({.mute = true, .audio_kind = AudioKind::music, .fade = 1s});
    wait(500ms);
    EXPECT_THAT(volumes(), ElementsAre(0.5, 1));
    wait(500ms);
    // Pausing keeps the voice in the list at volume 0, so resuming has something to bring back.
    player.pause_music();
    EXPECT_THAT(volumes(), ElementsAre(0));
    player.resume_music();
    EXPECT_THAT(volumes(), ElementsAre(1));
}

TEST_F(AudioPlayer, AStackedSoundStartsOnceAFrame) {
    for (int frame = 0; frame < 2; ++frame) {
        for (int gem = 0; gem < 9; ++gem) player.sound_event({.play = true, .sound_name = "gem_drop", .stacked = true});
        // Nine requests wait for the next frame and become one start. The second pass shows that a
        // new frame may start the sound again.
        EXPECT_THAT(audio.take_played(), IsEmpty());
        wait_frames(1);
        EXPECT_THAT(audio.take_played(), ElementsAre("gem_drop"));
    }
}

TEST_F(AudioPlayer, EverySoundHasItsFileInTheBundle) {
    const EmbeddedContent content(test_bundle());
    // Adding or removing a sound means changing this count too.
    EXPECT_EQ(content.get_audio_library().size(), 121);
    // The library is what was baked: no sound is left out of it, and none of it is missing or left over from before.
    std::set<std::string> baked;
    for (const auto& entry : std::filesystem::directory_iterator(test_bundle().root() / "sounds")) {
        baked.insert(entry.path().stem());
    }
    std::set<std::string> listed;
    for (const auto& [name, file] : content.get_audio_library()) {
        EXPECT_TRUE(exists(file)) << name;
        listed.insert(name);
    }
    EXPECT_EQ(listed, baked);
    for (const std::string name : {"star_fall", "tic_tac", "combo14", "build_map_39"}) {
        EXPECT_TRUE(exists(sound_load(test_bundle(), game_data.config->urls.audio + name + ".mp3"))) << name;
    }
}

}  // namespace
}  // namespace pendrake
