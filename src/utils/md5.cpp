/*
 * Signs requests with MD5: the data and the suffix are joined, rewritten so that a character
 * outside the basic plane takes six bytes instead of UTF-8's four, and then hashed.
 */
#include "utils/md5.h"

#include <md5.h>

#include <cstdint>

namespace pendrake {
namespace {

void append_unit(std::string& bytes, std::uint32_t unit) {
    bytes += static_cast<char>(0xe0 | unit >> 12);
    bytes += static_cast<char>(0x80 | (unit >> 6 & 0x3f));
    bytes += static_cast<char>(0x80 | (unit & 0x3f));
}

/// UTF-8, except that a character outside the basic plane is written as its two surrogates, of three bytes each.
std::string encode_by_16_bit_units(std::string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Shorter sequences are the same in both encodings, and a four-byte one that the end of
        // the text cuts short is copied byte by byte.
        if (lead < 0xf0 || i + 3 >= text.size()) {
            bytes += text[i];
            continue;
        }
        std::uint32_t code = lead & 0x07;
        for (int more = 0; more < 3; ++more) code = code << 6 | (text[++i] & 0x3f);
        // U+1F600, for example, becomes 0xd83d and 0xde00. The low unit needs no subtraction,
        // since 0x10000 has no bits in the last ten.
        append_unit(bytes, 0xd800 | ((code - 0x10000) >> 10 & 0x3ff));
        append_unit(bytes, 0xdc00 | (code & 0x3ff));
    }
    return bytes;
}

}  // namespace

std::string md5_hex(std::string_view bytes) {
    char digits[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), digits);
}

std::string sign_request(std::string_view data, std::string_view suffix) {
    return md5_hex(encode_by_16_bit_units(std::string(data).append(suffix)));
}

}  // namespace pendrake
