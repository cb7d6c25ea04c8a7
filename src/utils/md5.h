#pragma once

#include <string>
#include <string_view>

namespace pendrake {

/// The digest as 32 lower-case hexadecimal digits.
std::string md5_hex(std::string_view bytes);

/// The `sn` of a request to the game server, from its `data` and the secret that the two share.
std::string sign_request(std::string_view data, std::string_view suffix);

}  // namespace pendrake
