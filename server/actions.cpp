/*
 * Dispatches a request's JSON record to the handler whose flag it raises. The table pairs each
 * flag with a function, and the whole table is scanned before anything is called, so a record that
 * raises two flags is refused before either handler has touched the visit.
 */
#include "server/actions.h"

namespace pendrake::server {
namespace {

struct Action {
    const char* flag;
    Json (*run)(Visit&, JsonView);
};

constexpr Action ACTIONS[] = {
    {"init", actions::init},
    {"save", actions::save},
    {"stat", actions::stat},
    {"get_rating", actions::get_rating},
    {"get_level_rating", actions::get_level_rating},
    {"gift_friends", actions::gift_friends},
    {"gift_money", actions::gift_money},
    {"received_money", actions::received_money},
    {"unlock_asked", actions::unlock_asked},
    {"send_unlock", actions::send_unlock},
    {"invitations_sent", actions::invitations_sent},
    {"request_accepted", actions::request_accepted},
    {"ask_stars", actions::ask_stars},
    {"send_stars", actions::send_stars},
    {"collect_stars", actions::collect_stars},
    {"check_purchase", actions::check_purchase},
};

}  // namespace

Json run_action(Visit& visit, JsonView action) {
    const Action* chosen = nullptr;
    for (const Action& candidate : ACTIONS) {
        // Only the JSON value true raises a flag; the number 1 or the text "true" does not.
        if (action[candidate.flag].json() != true) continue;
        if (chosen) throw Refusal("data names more than one action");
        chosen = &candidate;
    }
    if (!chosen) throw Refusal("data names no action");
    return chosen->run(visit, action);
}

}  // namespace pendrake::server
