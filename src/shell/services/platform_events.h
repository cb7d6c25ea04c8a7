#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/records.h"
#include "engine/display/input.h"
#include "engine/event.h"
#include "shell/services/loading_params.h"

/// What the front end, and GameUtils, tell the start-up shell.
namespace pendrake {

struct InfoParams {
    /// For the log.
    std::string info;
};

struct WaitParams {
    /// Nothing while the size of what loads is not known.
    std::optional<int> percents;
    /// Names a deferred load.
    std::string id;
};

struct PurchaseParams {
    /// Facebook's proof of a payment.
    struct Response {
        std::string status;
        std::string payment_id;
        std::string signed_request;
    };

    std::string item_id;
    NetId net_id = NetId::none;
    std::optional<Response> response;
};

/// What came of an invitation or a notification.
struct FriendsReply {
    /// Facebook's answer to a request dialog.
    struct Response {
        std::string request;
        std::optional<std::vector<std::string>> to;
    };

    /// The friends whom it reached.
    std::optional<std::vector<std::string>> users;
    std::optional<Response> response;
    std::string notification_id;
    int level_id = 0;
};

struct UnlockRequest {
    std::vector<std::string> users;
    int level_id = 0;
};

struct ReadRequest {
    std::string user_id;
    std::string request_object_id;
};

struct RewardParams {
    std::string reward_id;
};

struct BackKeyParams {
    bool back = true;
    KeyEvent key_event;
};

struct UsersParams {
    std::vector<UserInfo> data;
};

inline constexpr EventType<WaitParams> LOADING{"LOADING"};
inline constexpr EventType<> LOADED{"LOADED"};
inline constexpr EventType<WaitParams> LOADING2{"LOADING2"};
inline constexpr EventType<WaitParams> LOADED2{"LOADED2"};

inline constexpr EventType<> API_READY{"API_READY"};
inline constexpr EventType<> API_INIT{"API_INIT"};
inline constexpr EventType<InfoParams> API_INFO{"API_INFO"};
inline constexpr EventType<> ACTIVATE{"ACTIVATE"};
inline constexpr EventType<> DEACTIVATE{"DEACTIVATE"};
inline constexpr EventType<BackKeyParams> BACK_KEY_PRESSED{"BACK_KEY_PRESSED"};

inline constexpr EventType<> LOGIN_COMPLETE{"LOGIN_COMPLETE"};
inline constexpr EventType<> LOGIN_FAILED{"LOGIN_FAILED"};
inline constexpr EventType<> LOGOUT_COMPLETE{"LOGOUT_COMPLETE"};
inline constexpr EventType<InfoParams> LOGIN_INFO{"LOGIN_INFO"};
inline constexpr EventType<InfoParams> LOGIN_INFO2{"LOGIN_INFO2"};

inline constexpr EventType<PurchaseParams> PURCHASE_COMPLETE{"PURCHASE_COMPLETE"};
inline constexpr EventType<PurchaseParams> PURCHASE_FAILED{"PURCHASE_FAILED"};
inline constexpr EventType<> CHECK_PURCHASE{"CHECK_PURCHASE"};
inline constexpr EventType<RewardParams> REWARD_USER{"REWARD_USER"};
inline constexpr EventType<> HIDE_VIDEO_AD{"HIDE_VIDEO_AD"};

inline constexpr EventType<FriendsReply> USERS_INVITED{"USERS_INVITED"};
inline constexpr EventType<FriendsReply> USERS_NOTIFIED{"USERS_NOTIFIED"};
inline constexpr EventType<FriendsReply> NOTIFICATION_REPLY{"NOTIFICATION_REPLY"};
inline constexpr EventType<UnlockRequest> UNLOCK_ASKED{"UNLOCK_ASKED"};
inline constexpr EventType<ReadRequest> UPDATE_READ_REQUEST{"UPDATE_READ_REQUEST"};
inline constexpr EventType<UsersParams> USERS_INFO_GET{"USERS_INFO_GET"};
inline constexpr EventType<> WALL_POSTED{"WALL_POSTED"};
inline constexpr EventType<> POSTED{"POSTED"};

// The social networks' front ends keep three more names, in lower case, for a connection that opens, friends whose
// profiles have come and a call that has failed. None sends them yet, and nobody listens.
inline constexpr EventType<> API_CONNECTED{"api_connected"};
inline constexpr EventType<> FRIENDS_DATA_LOADED{"friends_data_loaded"};
inline constexpr EventType<> API_ERROR{"api_error"};

}  // namespace pendrake
