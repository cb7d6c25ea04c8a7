#pragma once

#include <functional>
#include <string>

#include "engine/json_view.h"

namespace pendrake {

/// The script bridge to the web page in which the game runs.
class HostPage {
public:
    using Callback = std::function<void(JsonView record)>;

    virtual ~HostPage() = default;

    /// Lets the page call the game under that name.
    virtual void add_callback(const std::string& name, Callback callback) = 0;
    /// Calls a function of the page. Whatever the page answers comes after this has returned.
    virtual void call(const std::string& function, const Json& record) = 0;
};

}  // namespace pendrake
