#pragma once

#include <chrono>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/json_view.h"

namespace pendrake::server {

using Time = std::chrono::sys_seconds;

/// The fields of a form or of a query.
using Form = std::map<std::string, std::string>;

/// The request is at fault. The message goes to its sender and to the log, so it repeats nothing that was sent.
struct Refusal : std::runtime_error {
    static constexpr int MALFORMED = 400;
    static constexpr int FORBIDDEN = 403;

    explicit Refusal(const std::string& why, int http_status = MALFORMED)
        : std::runtime_error(why), status(http_status) {}

    int status;
};

/// Empty when the form lacks it.
std::string field(const Form& form, const std::string& name);
/// Takes equally long wherever the two differ.
bool same_signature(std::string_view given, std::string_view expected);

// Each of these throws a Refusal that names the key when its value is missing or malformed.

/// The id of a user, a request or a payment.
std::string read_id(const Form& form, const std::string& key);
std::string read_id(JsonView action, const std::string& key);
/// From a list, or from a text that joins them with commas.
std::vector<std::string> read_ids(JsonView action, const std::string& key);
/// A whole number, 0 or more.
int read_count(JsonView action, const std::string& key);

}  // namespace pendrake::server
