/*
 * Joins one request's worth of user ids.
 */
#include "platform_api/social_api.h"

#include <span>

#include "engine/strings.h"

namespace pendrake {

std::string SocialApi::join_part(const std::vector<std::string>& user_ids, std::size_t first) {
    // `first` may not exceed the size. Of 250 ids, `first` 200 leaves 50.
    const auto part = std::span(user_ids).subspan(first, std::min(PART_SIZE, user_ids.size() - first));
    return join({part.begin(), part.end()}, ",");
}

}  // namespace pendrake
