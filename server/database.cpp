/*
 * Wraps one SQLite connection. Each statement is prepared, bound, stepped once and finalized
 * within a single call, so rows after the first are never read, and a failing status becomes an
 * exception that carries the connection's own message.
 */
#include "server/database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace pendrake::server {
namespace {

constexpr int LOCK_PATIENCE_MS = 2000;

}  // namespace

Database::Database(const std::string& file) : connection_(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.c_str(), &connection);
    // Owned before the status is checked: SQLite usually gives a handle even when opening fails,
    // and that handle holds the message and must still be closed.
    connection_.reset(connection);
    check(status);
    sqlite3_busy_timeout(connection, LOCK_PATIENCE_MS);
    run("PRAGMA journal_mode = WAL");
}

std::optional<std::string> Database::run(const char* sql, std::initializer_list<std::string_view> values) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int index = 0;
    for (const std::string_view value : values) {
        check(sqlite3_bind_text64(statement, ++index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    const int status = sqlite3_step(statement);
    if (status == SQLITE_DONE) return std::nullopt;
    if (status != SQLITE_ROW) check(status);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    // A NULL column gives an empty text, so nullopt means only that there was no row.
    return text ? text : "";
}

void Database::check(int status) const {
    if (status != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(connection_.get()));
}

void Database::roll_back() noexcept { sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

}  // namespace pendrake::server
