#pragma once

#include <deque>

#include "engine/display/fwd.h"
#include "engine/scope.h"
#include "shell/services/ui_kit.h"

namespace pendrake {

/// The box in which a stand-in asks the player, above everything else on the stage. It takes all pointer input, and
/// answers only when one of its buttons is clicked.
class Sheet {
public:
    struct Content {
        std::string title;
        /// The picture: "coins", "lives", "gift", "mail" or "star".
        std::string subject;
        std::string heading;
        /// Beneath the heading stands the price or, when there is none, the message.
        std::string price;
        std::string message;
        /// Says plainly that nothing real happens.
        std::string note;
        /// The word on the accepting button, and that button's name. The other is `sandbox_cancel`.
        std::string accept;
        std::string accept_name = "sandbox_ok";
        bool can_cancel = true;
    };
    using Answer = std::function<void(bool accepted)>;

    Sheet(const UiKit& ui, Stage& stage);
    ~Sheet();

    /// While one question is up, the next waits its turn.
    void show(Content content, Answer on_answer = {});

private:
    struct Question {
        Content content;
        Answer on_answer;
    };

    void open(const Content& content);
    void set_up_buttons(const Content& content);
    void answer(bool accepted);

    const UiKit ui_;
    Stage& stage_;
    /// The first is on the stage.
    std::deque<Question> questions_;
    ClipPtr clip_;
    Scope scope_;
};

}  // namespace pendrake
