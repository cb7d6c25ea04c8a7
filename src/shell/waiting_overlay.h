#pragma once

#include <optional>

#include "shell/services/widget.h"

namespace pendrake {

class Config;
class UserData;
class PlatformApi;

/// Blocks the pointer as soon as a wait begins, but is seen only if the wait lasts.
class WaitingOverlay : public Widget {
public:
    /// Before the record is read it says "wait" in the front end's language, from the configuration.
    WaitingOverlay(const UiKit& ui, const Config& config, const PlatformApi& front_end, const UserData& record,
                   Clip& holder);

    void show(std::optional<int> percents);
    void hide();

private:
    void reveal();

    const UiKit ui_;
    const UserData& record_;
    Clip& holder_;
    Scope scope_;
};

}  // namespace pendrake
