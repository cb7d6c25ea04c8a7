/*
 * Switches one clip between a photo frame and a guest frame. An update looks the player up in the
 * roster, keeps the profile address for the click handler, and either stops at the guest frame or
 * hands the picture to the loader. The loader's event later sets the flag that tells whether a
 * photo has come in.
 */
#include "level/hud/user_avatar.h"

#include "engine/display/clip.h"
#include "engine/machine.h"
#include "engine/system.h"
#include "shell/services/loading_params.h"
#include "shell/services/roster.h"

namespace pendrake {
namespace {

constexpr int PHOTO_FRAME = 1;
constexpr int GUEST_FRAME = 2;

}  // namespace

UserAvatar::UserAvatar(const Machine& machine, const Roster& roster, Clip& clip)
    : roster_(roster), system_(machine.system), clip_(clip), photo_loader_(machine), scope_(machine.scheduler) {
    clip_.go_to_and_stop(GUEST_FRAME);
    clip_.set_hand_cursor(true);
    scope_.listen(photo_loader_, PHOTO_LOADED, [this] { photo_loaded_ = true; });
    scope_.listen(clip_, CLICK, [this] {
        if (!url_profile_.empty()) system_.open_url(url_profile_);
    });
}

Node& UserAvatar::star(std::size_t index) const { return clip_.part("star" + std::to_string(index + 1)); }

void UserAvatar::update_avatar(const std::string& user_id) {
    // A guest or an id that the roster lacks gets an empty UserInfo, which clears the old profile
    // address, so that a click opens nothing, and leads to the guest frame.
    const auto found = roster_.users_info.find(user_id);
    const bool known = user_id != LoadingParams::GUEST && found != roster_.users_info.end();
    const UserInfo user_info = known ? found->second : UserInfo{};
    url_profile_ = user_info.url_profile;
    if (user_info.pic_big.empty()) return clip_.go_to_and_stop(GUEST_FRAME);

    clip_.go_to_and_stop(PHOTO_FRAME);
    clip_.clip("photo_loader").add(photo_loader_.clip());
    // The mask's width serves for both sides, so the picture is asked for as a square.
    const int photo_size = static_cast<int>(clip_.part("photo_mask").width());
    photo_loader_.init(user_info.pic_big, photo_size, photo_size);
    photo_load();
}

}  // namespace pendrake
