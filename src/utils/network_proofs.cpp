/*
 * Makes the signatures by which three social networks vouch for a session or a request, and reads
 * one kind of them back. The OK and VK proofs are MD5 digests of joined fields that end with the
 * secret. A Facebook request is an HMAC over the encoded payload, and the reader computes the same
 * HMAC again before it decodes that payload. The functions share no state; the caller passes the
 * secret each time.
 */
#include "utils/network_proofs.h"

#include <fmt/core.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <cstdlib>

#include "engine/json_view.h"
#include "utils/md5.h"

namespace pendrake {
namespace {

constexpr const char* ALGORITHM = "HMAC-SHA256";

std::string variable(const char* name) {
    // getenv gives null for a variable that is not set, and a string must not be built from null.
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string hmac_sha256(std::string_view key, std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(bytes.data()),
         bytes.size(), digest, &size);
    // The digest is binary and may contain zero bytes, so its length is passed along.
    return {reinterpret_cast<const char*>(digest), size};
}

/// Base64 with "-" and "_" for "+" and "/", and without the padding.
std::string base64url(std::string_view bytes) {
    // Every three bytes, or a part of three, take four characters: 32 bytes take 44, of which one
    // is padding and goes below.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int size =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(size));
    while (!text.empty() && text.back() == '=') text.pop_back();
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    return text;
}

std::optional<std::string> from_base64url(std::string_view text) {
    std::string padded(text);
    // This has to come before the replacement, after which a "+" from the input would look like a
    // translated "-".
    if (std::ranges::any_of(padded, [](char c) { return c == '+' || c == '/' || c == '='; })) return std::nullopt;
    std::ranges::replace(padded, '-', '+');
    std::ranges::replace(padded, '_', '/');
    // One character left over carries six bits, too few for a byte.
    if (padded.size() % 4 == 1) return std::nullopt;
    const std::size_t padding = (4 - padded.size() % 4) % 4;
    padded.append(padding, '=');

    std::string bytes(padded.size() / 4 * 3, '\0');
    const int size =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(padded.data()), static_cast<int>(padded.size()));
    if (size < 0) return std::nullopt;
    // The decoder counts padding as zero bytes. For 43 characters the padding is 1, the decoder
    // reports 33 bytes, and 32 remain.
    bytes.resize(static_cast<std::size_t>(size) - padding);
    return bytes;
}

}  // namespace

NetworkSecrets NetworkSecrets::from_environment() {
    return {variable("PENDRAKE_OK_SECRET"), variable("PENDRAKE_VK_SECRET"), variable("PENDRAKE_FB_SECRET")};
}

std::string ok_session_signature(std::string_view user_id, std::string_view session_key, std::string_view secret) {
    return md5_hex(std::string(user_id).append(session_key).append(secret));
}

std::string vk_session_signature(std::string_view api_id, std::string_view viewer_id, std::string_view secret) {
    return md5_hex(fmt::format("{}_{}_{}", api_id, viewer_id, secret));
}

std::string ok_parameters_signature(const std::map<std::string, std::string>& parameters, std::string_view secret) {
    // The network sorts by UTF-16 code units. The names are ASCII and differ, so the map's order is the same.
    std::string text;
    // With a=1, b=2, some sig and the secret "s", the text is "a=1b=2s".
    for (const auto& [name, value] : parameters) {
        if (name != "sig" && name != "resig") text.append(name).append("=").append(value);
    }
    return md5_hex(text.append(secret));
}

std::string facebook_signed_request(const Json& payload, std::string_view secret) {
    Json signed_payload = payload;
    signed_payload["algorithm"] = ALGORITHM;
    // The signature covers this encoded text, so a reader can check it without having to reproduce
    // the JSON byte for byte.
    const std::string encoded = base64url(json_text(signed_payload));
    return base64url(hmac_sha256(secret, encoded)) + "." + encoded;
}

std::optional<Json> read_facebook_signed_request(std::string_view signed_request, std::string_view secret) {
    const std::size_t dot = signed_request.find('.');
    // A secret missing from the environment arrives as an empty string, and then no request is
    // accepted.
    if (dot == std::string_view::npos || secret.empty()) return std::nullopt;
    const std::string_view encoded = signed_request.substr(dot + 1);
    const std::optional<std::string> signature = from_base64url(signed_request.substr(0, dot));
    const std::string expected = hmac_sha256(secret, encoded);
    // The comparison below reads the same number of bytes from both, so the sizes must agree
    // first.
    if (!signature || signature->size() != expected.size()) return std::nullopt;
    // The time that CRYPTO_memcmp takes does not depend on where the bytes differ.
    if (CRYPTO_memcmp(signature->data(), expected.data(), expected.size()) != 0) return std::nullopt;

    const std::optional<std::string> text = from_base64url(encoded);
    std::optional<Json> payload = text ? parse_json(*text) : std::nullopt;
    if (!payload || !payload->is_object() || JsonView(*payload)["algorithm"].text() != ALGORITHM) return std::nullopt;
    return payload;
}

}  // namespace pendrake
