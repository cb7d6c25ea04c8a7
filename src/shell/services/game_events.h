#pragma once

#include "config/records.h"
#include "engine/display/fwd.h"
#include "engine/event.h"
#include "engine/geometry.h"
#include "shell/services/level.h"
#include "shell/services/sound_obj.h"
#include "shell/services/texts.h"
#include "shell/services/user_data.h"

/// What scenes and dialogs tell the director.
namespace pendrake {

enum class SceneId { MAP, GAMEPLAY, HIDDEN, BUILDMAP, TUTORIAL };
inline constexpr EnumNames<SceneId, 5> SCENE_IDS{"MAP", "GAMEPLAY", "HIDDEN", "BUILDMAP", "TUTORIAL"};

/// A request for a scene, with the arguments of every scene.
struct ShowParams {
    SceneId scene_id = SceneId::MAP;
    int level_id = 0;

    /// The map is shown for the first time, or after a reset.
    bool from_menu = false;
    /// The map is to refresh its markers first.
    bool update_user_data = false;
    /// The player comes from winning `level_id`, and has done so for the first time.
    bool level_complete = false;
    bool new_level = false;
    /// A life was lost.
    bool remove_heart = false;
    /// The picture is to build its new piece.
    bool animate = false;

    /// The director adds these two for the level screen.
    ClipPtr bg;
    int location_id = 0;

    /// Which tutorial, and whether the pointer passes through it.
    TutorialType type = TutorialType::game_map;
    int id = 0;
    bool interactive = false;
    /// On the stage: what the story is about, which its character and panel must not cover.
    std::vector<Rect> keep_clear;
};

/// What ran out: the moves, the time, or every move that the board could ever give, however it were reshuffled.
enum class FailId { moves, time, stuck };
inline constexpr EnumNames<FailId, 3> FAIL_IDS{"moves", "time", "stuck"};

/// What friends are picked for.
enum class PickerType { gift_money, invite };
inline constexpr EnumNames<PickerType, 2> PICKER_TYPES{"gift_money", "invite"};

/// A request for a dialog, with the arguments of every dialog.
struct WindowParams {
    std::string window_id;
    /// The dialog to open again when this one closes.
    std::shared_ptr<WindowParams> prev_params;
    /// What the share dialog hands back to the map.
    std::shared_ptr<ShowParams> map_params;

    int level_id = 0;
    int stars = 0;
    int score = 0;
    bool new_level = false;
    LevelPtr level;
    FailId fail_id = FailId::moves;
    /// The level is the editor's play-test, which leaves the player's record as it was.
    bool play_test = false;
    int required_stars = 0;

    BonusId bonus_id = BonusId::hammer;
    /// A snapshot of the booster's icon.
    ClipPtr icon;
    /// On the stage: where bought lives fly to, and where a present does.
    Point pt;
    Point end_pt;
    /// What is left of the timed offer.
    Duration timeout{};

    std::optional<MailboxEntry::Kind> tab;
    PickerType type = PickerType::invite;
    std::vector<std::string> users;
};

/// Asks for the tutorial's next phrase, or with `hide` for its story clip to go.
struct TutorialUpdate {
    /// Set when the way in which it is advanced is to change.
    std::optional<bool> interactive;
    bool hide = false;
    /// On the stage: the cells and buttons that the coming step points at, which the speech panel must not cover.
    std::vector<Rect> keep_clear;
};

struct TutorialParams {
    TutorialType type = TutorialType::game_map;
    int id = 0;
};

struct LevelIdParams {
    int level_id = 0;
};

struct ScoreParams {
    int score = 0;
};

struct AdParams {
    AdId ad_id = AdId::interstitial;
};

inline constexpr EventType<SoundObj> SOUND_EVENT{"SOUND_EVENT"};
inline constexpr EventType<ShowParams> SHOW_SCENE{"SHOW_SCENE"};
inline constexpr EventType<WindowParams> SHOW_WINDOW{"SHOW_WINDOW"};
inline constexpr EventType<WindowParams> SHOW_SUPER_DEAL{"SHOW_SUPER_DEAL"};
inline constexpr EventType<TutorialUpdate> UPDATE_TUTORIAL{"UPDATE_TUTORIAL"};
inline constexpr EventType<TutorialParams> FINISH_TUTORIAL{"FINISH_TUTORIAL"};

/// A dialog asks to be closed; the window manager reports that one has opened, or closed.
inline constexpr EventType<> WINDOW_CLOSE{"WINDOW_CLOSE"};
inline constexpr EventType<> WINDOW_DISPLAYED{"WINDOW_DISPLAYED"};
inline constexpr EventType<> WINDOW_CLOSED{"WINDOW_CLOSED"};

/// Something that is on the screen has changed in the player's record.
inline constexpr EventType<> UPDATE_MONEY{"UPDATE_MONEY"};
inline constexpr EventType<> UPDATE_HEARTS{"UPDATE_HEARTS"};
inline constexpr EventType<> UPDATE_BOOSTERS{"UPDATE_BOOSTERS"};
inline constexpr EventType<LevelIdParams> UPDATE_LOCK{"UPDATE_LOCK"};
inline constexpr EventType<> UPDATE_MAILBOX{"UPDATE_MAILBOX"};
inline constexpr EventType<ShowParams> UPDATE_MAP{"UPDATE_MAP"};
inline constexpr EventType<> UPDATE_LANGUAGE{"UPDATE_LANGUAGE"};
inline constexpr EventType<> UPDATE_USER_DATA{"UPDATE_USER_DATA"};
inline constexpr EventType<> MOVE_HEARTS{"MOVE_HEARTS"};

inline constexpr EventType<> DESTROY_LEVEL{"DESTROY_LEVEL"};
/// The level screen has left its level by the developer's tools, with a dialog about it perhaps still open.
inline constexpr EventType<> WITHDRAW_LEVEL_DIALOGS{"WITHDRAW_LEVEL_DIALOGS"};
inline constexpr EventType<> ADD_EXTRA_BONUS{"ADD_EXTRA_BONUS"};
inline constexpr EventType<> PURCHASE_STAGE_FINISHED{"PURCHASE_STAGE_FINISHED"};
inline constexpr EventType<AdParams> ADS_SHOW{"ADS_SHOW"};
inline constexpr EventType<> MORE_GAMES{"MORE_GAMES"};

/// The window manager relays these too, though the director has no use for them. The board reports its points to the
/// level screen with the first.
inline constexpr EventType<ScoreParams> UPDATE_SCORE{"UPDATE_SCORE"};
inline constexpr EventType<> ADD_HEARTS{"ADD_HEARTS"};
inline constexpr EventType<> REMOVE_HEART{"REMOVE_HEART"};
inline constexpr EventType<> UPDATE_LOGOUT{"UPDATE_LOGOUT"};
inline constexpr EventType<> UPDATE_STATISTICS{"UPDATE_STATISTICS"};
inline constexpr EventType<> CHECK_DISPLAY_ACHIEVEMENT{"CHECK_DISPLAY_ACHIEVEMENT"};
inline constexpr EventType<> SHOW_MAP_ITEMS{"SHOW_MAP_ITEMS"};
inline constexpr EventType<> FULL_VERSION{"FULL_VERSION"};
inline constexpr EventType<> BUY_MONEY{"BUY_MONEY"};

}  // namespace pendrake
