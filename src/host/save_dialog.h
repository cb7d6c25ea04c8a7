#pragma once

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/system.h"

namespace pendrake {

/// The desktop's own dialog for saving a file: zenity or kdialog, run beside the game.
class SaveDialog {
public:
    /// Null when the machine has neither program.
    static std::unique_ptr<SaveDialog> open(const std::string& name, std::string text);

    SaveDialog(pid_t process, int output, std::string text)
        : process_(process), output_(output), text_(std::move(text)) {}
    SaveDialog(const SaveDialog&) = delete;
    /// Closes the dialog, if it is still open.
    ~SaveDialog();

    /// Never waits. Once the user has answered, it writes the file and tells what came of it; then it is spent.
    std::optional<SaveOutcome> poll();

private:
    pid_t process_;
    int output_;
    std::string text_;
};

/// Writes the file whole or not at all. The outcome is `on_success`, or that it failed.
SaveOutcome save_text(const std::string& path, std::string_view text, SaveOutcome::Result on_success);

}  // namespace pendrake
