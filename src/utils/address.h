#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/http.h"

namespace pendrake {

/// Whether it is an http or https address.
bool is_web_address(std::string_view address);

/// Resolves a relative address against a folder as against the root of a site: a ".." too many falls away, so nothing
/// leads out of it. Nothing for an address with a scheme or a host.
std::optional<std::filesystem::path> resolve_inside(const std::filesystem::path& root, std::string_view address);

/// The address followed by a query of those fields, each percent-encoded.
std::string with_query(std::string address, const FormFields& fields);

/// The address without its query and its user, either of which may hold a secret.
std::string loggable_address(std::string_view address);

}  // namespace pendrake
