#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/json_view.h"
#include "shell/services/platform_events.h"
#include "shell/services/user_data.h"

namespace pendrake {

class DataManager;
class PlatformApi;
struct LoadingParams;
struct Roster;

struct Rating {
    std::string user_id;
    int score = 0;
};

/// Friends, their requests and the mailbox.
class Friends {
public:
    /// The front end is chosen after the services are made, so it is looked up in its slot each time.
    Friends(UserData& record, Roster& roster, const LoadingParams& session, DataManager& server,
            const std::unique_ptr<PlatformApi>& front_end)
        : record_(record), roster_(roster), session_(session), server_(server), front_end_(front_end) {}

    void unlock_asked(const UnlockRequest& request);
    void invitations_sent(const FriendsReply& reply);
    /// Marks the friends whom an invitation has reached as invited.
    void note_invited(const FriendsReply& reply);
    /// Those of them who have not been invited yet.
    std::vector<std::string> get_new_invite_users(std::vector<std::string> user_ids) const;
    std::vector<std::string> get_invitable_friends() const;
    void update_read_request(const ReadRequest& request);
    void parse_request_ids();
    std::vector<MailboxEntry> generate_mailbox() const;
    void get_rating(std::function<void(JsonView reply)> callback);
    /// The best comes first.
    void get_level_rating(const LevelResult& request, std::function<void(std::vector<Rating>)> callback);
    void update_notification_response(const FriendsReply& reply);
    void send_stars(const std::string& user_id, int level_id);
    void collect_stars(const std::vector<std::string>& user_ids, int stars, int level_id);

private:
    void send_action(const Json& action);

    UserData& record_;
    Roster& roster_;
    const LoadingParams& session_;
    DataManager& server_;
    const std::unique_ptr<PlatformApi>& front_end_;
};

}  // namespace pendrake
