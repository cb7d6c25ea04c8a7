/*
 * Takes addresses apart and builds them as plain text, without a full parser.
 */
#include "utils/address.h"

#include <fmt/core.h>

#include <cctype>
#include <utility>
#include "engine/strings.h"

namespace pendrake {
namespace {

std::string_view without_query(std::string_view address) { return address.substr(0, address.find_first_of("?#")); }

}  // namespace

bool is_web_address(std::string_view address) {
    const std::string start = upper_case(address.substr(0, 8));
    return start.starts_with("HTTP://") || start.starts_with("HTTPS://");
}

std::optional<std::filesystem::path> resolve_inside(const std::filesystem::path& root, std::string_view address) {
    const std::string_view path = without_query(address);
    // A colon counts only before the first slash: "data:x" has a scheme, "a/b:c" has none.
    const bool has_scheme = path.find(':') < path.find('/');
    if (has_scheme || path.starts_with("//") || path.find('\0') != std::string_view::npos) return std::nullopt;
    // Under a leading "/" the surplus ".." steps vanish: "../../a.png" becomes "/a.png", then
    // "a.png" below the root.
    return root / (std::filesystem::path("/") / path).lexically_normal().relative_path();
}

std::string with_query(std::string address, const FormFields& fields) {
    const auto append = [&address](char separator, std::string_view text) {
        address += separator;
        for (const char letter : text) {
            // `isalnum` is undefined for negative values, which a plain `char` may hold. A space
            // becomes "%20".
            const auto byte = static_cast<unsigned char>(letter);
            const bool plain = byte < 0x80 && (std::isalnum(byte) || letter == '.' || letter == '_' || letter == '-');
            address += plain ? std::string(1, letter) : fmt::format("%{:02X}", byte);
        }
    };
    for (char separator = '?'; const auto& [name, value] : fields) {
        // The first field gets "?" and later ones "&", as in "?a=1&b=2"; no fields add nothing.
        append(std::exchange(separator, '&'), name);
        append('=', value);
    }
    return address;
}

std::string loggable_address(std::string_view address) {
    const std::string_view path = without_query(address);
    const std::size_t user_end = path.rfind('@');
    return std::string(user_end == std::string_view::npos ? path : path.substr(user_end + 1));
}

}  // namespace pendrake
