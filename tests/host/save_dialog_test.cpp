/*
 * Puts shell scripts in the place of the desktop's dialog programs and checks what SaveDialog
 * makes of their output and exit status. PATH leads only to the test's folder, so programs
 * installed on the machine are not found.
 */
#include "host/save_dialog.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/files.h"
#include "support/test_machine.h"

namespace pendrake {
namespace {

/// The PATH is a folder of the test's own.
struct SaveDialogTest : testing::Test {
    void SetUp() override { setenv("PATH", folder.path().c_str(), 1); }
    void TearDown() override { setenv("PATH", real_path.c_str(), 1); }

    void install(const std::string& program, const std::string& script) {
        write_file(folder.path() / program, "#!/bin/sh\n" + script);
        std::filesystem::permissions(folder.path() / program, std::filesystem::perms::owner_all);
    }
    static SaveOutcome answer() {
        for (const auto dialog = SaveDialog::open("levels.xml", "<MAP/>"); dialog; std::this_thread::sleep_for(1ms)) {
            if (const auto outcome = dialog->poll()) return *outcome;
        }
        throw std::runtime_error("no dialog opened");
    }

    TempDir folder;
    // Read when the fixture is built, before SetUp() replaces it.
    std::string real_path = std::getenv("PATH");
};

TEST_F(SaveDialogTest, WritesWhereTheUserChoosesAndTellsCancellingFromFailing) {
    EXPECT_EQ(SaveDialog::open("levels.xml", ""), nullptr);

    // The space and the `$` must survive as they are, with no shell expanding them.
    const std::filesystem::path chosen = folder.path() / "my $levels.xml";
    install("kdialog", "echo '" + chosen.string() + "'");
    EXPECT_EQ(answer().result, SaveOutcome::Result::saved);
    EXPECT_EQ(read_file(chosen), "<MAP/>");

    // kdialog is still installed and would save, so this also shows that zenity is preferred.
    install("zenity", "exit 1");
    EXPECT_EQ(answer().result, SaveOutcome::Result::cancelled);
    // No file can be created there, so the write fails.
    install("zenity", "echo /proc/levels.xml");
    EXPECT_EQ(answer().result, SaveOutcome::Result::failed);
}

TEST_F(SaveDialogTest, AnUnansweredDialogHoldsNothingUp) {
    install("zenity", "exec /bin/sleep 600");
    EXPECT_FALSE(SaveDialog::open("levels.xml", "")->poll());
}

}  // namespace
}  // namespace pendrake
