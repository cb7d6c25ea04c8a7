#include "support/services_fixture.h"

#include "shell/services/data_files.h"
#include "shell/services/data_manager.h"
#include "shell/services/embedded_content.h"
#include "shell/services/platform_api.h"

namespace pendrake {

const Tables& test_tables() {
    static const Tables tables = DataFiles(test_bundle()).read(Config());
    return tables;
}

Config config_with(std::initializer_list<std::string_view> settings) {
    Config config;
    for (const std::string_view setting : settings) config.set(setting);
    return config;
}

ServicesFixture::ServicesFixture(Config config, std::uint64_t seed)
    : TestMachine(seed), game_data(with(http), std::move(config)) {
    game_data.platformApi = std::make_unique<PlatformApi>(game_data.loading_params);
    game_data.data_manager->load_user_data([this](std::optional<UserData> record) { user_data = std::move(*record); });
    game_data.set_tables(test_tables());

    const EmbeddedContent content(test_bundle());
    game_data.audio_manager->append_library(content.get_audio_library());
    game_data.loading->gameplay_bgs = content.get_bgs_library();
    game_data.loading->hiddens = content.get_hiddens();
}

void ServicesFixture::pass_levels(int count, int stars) {
    for (int level_id = 0; level_id < count; ++level_id) user_data.set_level_result({level_id, stars, 1000});
}

}  // namespace pendrake
