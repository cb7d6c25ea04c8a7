#pragma once

#include "config/records.h"
#include "server/request.h"

namespace pendrake::server {

/// Answers in place of OK's REST interface. `people` are the network's members, all friends of each other, and a
/// `session_key` is one that OK's stand-in gives, which names whoever asks. A failure is a record with an `error_code`.
Json answer_ok_request(const Form& query, const UsersInfo& people, const std::string& session_secret);

}  // namespace pendrake::server
