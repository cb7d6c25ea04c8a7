#pragma once

#include <functional>
#include <string>

#include "engine/event.h"
#include "engine/json_view.h"

namespace pendrake {

/// VK's connection between an application and the page around it. Nothing is answered before the call has returned.
class VkContainer : public Emitter {
public:
    using Callback = std::function<void(JsonView)>;

    static constexpr EventType<> CONNECTION_INIT{"onConnectionInit"};
    static constexpr EventType<> ORDER_SUCCESS{"onOrderSuccess"};
    static constexpr EventType<> ORDER_FAIL{"onOrderFail"};
    static constexpr EventType<> ORDER_CANCEL{"onOrderCancel"};

    /// A REST call. One of the callbacks gets the reply's `response`, or its `error`.
    virtual void api(const std::string& method, const Json& params, Callback on_complete, Callback on_error) = 0;
    /// Opens one of the network's boxes.
    virtual void call_method(const std::string& name, const Json& argument) = 0;
};

}  // namespace pendrake
