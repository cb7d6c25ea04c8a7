#pragma once

#include "config/records.h"
#include "server/request.h"

namespace pendrake::server {

/// Answers in place of OK's REST interface. `people` are the network's members, all friends of each other, and a
/// `session_key` is the id of whoever asks. A failure is a record with an `error_code`.
Json answer_ok_request(const Form& query, const UsersInfo& people, const std::string& session_secret);

}  // namespace pendrake::server
