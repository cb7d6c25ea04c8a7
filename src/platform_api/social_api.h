#pragma once

#include "shell/services/platform_api.h"

namespace pendrake {

/// The base of the front ends that run inside a social network's page, with the operations that only they have.
class SocialApi : public PlatformApi {
public:
    using PlatformApi::PlatformApi;

    bool is_social() const override { return true; }
    std::string get_currency() const override { return ""; }

    virtual void api_connect() {}
    virtual void get_top_users() {}
    virtual void stream_publish(const Json&) {}
    virtual void wall_share(const Json&) {}
    virtual void show_payment(const Json&) {}
    virtual void show_friend_ask() {}
    virtual void get_balance(std::function<void(double)>) {}
    virtual void load_users(const std::vector<std::string>& /*user_ids*/) {}
    virtual void show_notification(const std::string&, const std::string&, const std::string&) {}
    virtual void photo_upload(const Json&) {}
    virtual void set_window_size(int /*width*/, int /*height*/) {}
    virtual void change_status(const std::string&) {}
    virtual void check_group(const std::string& /*group_id*/, std::function<void(bool)> callback) { callback(false); }

protected:
    /// The most ids that one request for profiles may name.
    static constexpr std::size_t PART_SIZE = 100;

    /// That many of the ids, from `first` on, joined by ",".
    static std::string join_part(const std::vector<std::string>& user_ids, std::size_t first);
};

}  // namespace pendrake
