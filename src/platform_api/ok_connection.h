#pragma once

#include <string>

#include "engine/event.h"

namespace pendrake {

/// OK's connection between an application and the page around it.
class OkConnection : public Emitter {
public:
    static constexpr EventType<> ESTABLISHED{"ESTABLISHED"};
    static constexpr EventType<> FAILED{"FAILED"};

    /// Ends in one of the two events.
    virtual void open(const std::string& name) = 0;
    virtual void show_notification(const std::string& text, const std::string& data) = 0;
    virtual void set_window_size(const std::string& width, const std::string& height) = 0;
};

}  // namespace pendrake
