#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "support/driven_game.h"

namespace pendrake {
namespace {

/// The real `pendrake-drive`, which lies beside this program. It is given no chance to end in order.
class DoomedProcess {
public:
    explicit DoomedProcess(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(),
                         std::filesystem::read_symlink("/proc/self/exe").replace_filename("pendrake-drive"));
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);

        int commands[2];
        int replies[2];
        if (pipe2(commands, O_CLOEXEC) != 0 || pipe2(replies, O_CLOEXEC) != 0) throw std::runtime_error("no pipes");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, commands[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, replies[1], STDOUT_FILENO);
        const int error = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(commands[0]);
        close(replies[1]);
        input_ = commands[1];
        output_ = replies[0];
        if (error != 0) throw std::runtime_error("cannot start " + arguments[0]);
    }

    ~DoomedProcess() {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        close(input_);
        close(output_);
    }

    Json run(const std::string& command) {
        dprintf(input_, "%s\n", command.c_str());
        std::string line;
        for (char letter = 0; read(output_, &letter, 1) == 1 && letter != '\n';) line += letter;
        return Json::parse(line);
    }

private:
    pid_t pid_ = 0;
    int input_ = -1;
    int output_ = -1;
};

TEST(SuddenDeath, APurchaseIsKeptFromTheMomentItsResultShows) {
    const TempDir data_dir;
    const std::vector<std::string> arguments{
        "--data-dir", data_dir.path(),
        "--set",      "init_user_data.money=5",
        "--set",      R"(init_user_data.levels_passed=[{"level_id":0,"stars":1}])"};
    {
        DoomedProcess game(arguments);
        for (const char* step :
             {"wait 3000", "click user_money", "wait 500", "click item_buy2", "wait 500", "click sandbox_buy"})
            ASSERT_EQ(game.run(step)["ok"], true) << step;
        for (int frames = 0; game.run("state")["window"] != "purchase_complete"; ++frames) {
            ASSERT_LT(frames, 100);
            game.run("wait 16");
        }
    }
    DoomedProcess game(arguments);
    game.run("wait 100");
    EXPECT_EQ(game.run("state")["user_data"]["money"], 3005);
}

}  // namespace
}  // namespace pendrake
