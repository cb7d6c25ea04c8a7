#pragma once

#include <string>
#include <vector>

#include "engine/event.h"

namespace pendrake {

/// The device's in-app billing service.
class Billing : public Emitter {
public:
    struct Purchases {
        std::vector<std::string> item_ids;
    };
    struct Failure {
        std::string item_id;
    };

    static constexpr EventType<Purchases> SUCCEEDED{"BILLING_SUCCEEDED"};
    static constexpr EventType<Failure> FAILED{"BILLING_FAILED"};

    virtual void start(const std::string& public_key) = 0;
    /// One of the two events follows later.
    virtual void purchase(const std::string& item_id) = 0;
    /// The store sells an item again only once it has been consumed.
    virtual void consume(const std::string& item_id) = 0;
};

}  // namespace pendrake
