/*
 * Sends every message to one spdlog logger on standard error, created on the first call and reused
 * afterwards.
 */
#include "engine/log.h"

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <array>

namespace pendrake::log {

void write(Level level, std::string_view message) {
    static const auto logger = [] {
        spdlog::cfg::load_env_levels();
        auto created = spdlog::stderr_color_mt("pendrake");
        created->set_pattern("%n: %^%l%$: %v");
        return created;
    }();
    // Indexed by Level in its declared order; a Level without an entry here makes at() throw.
    constexpr std::array levels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    logger->log(levels.at(static_cast<std::size_t>(level)), message);
}

}  // namespace pendrake::log
