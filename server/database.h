#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace pendrake::server {

/// One SQLite connection. Every failure throws std::runtime_error.
class Database {
public:
    /// Creates the file when there is none. ":memory:" lasts as long as the object.
    explicit Database(const std::string& file);

    /// Runs one statement with a value bound to each "?". Returns the first column of its first row, if it has one.
    std::optional<std::string> run(const char* sql, std::initializer_list<std::string_view> values = {});

    /// Keeps all that `work` changed or, when it throws, none of it.
    template <class Work>
    auto transaction(Work work) {
        run("BEGIN IMMEDIATE");
        try {
            auto result = work();
            run("COMMIT");
            return result;
        } catch (...) {
            roll_back();
            throw;
        }
    }

private:
    void check(int status) const;
    void roll_back() noexcept;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace pendrake::server
