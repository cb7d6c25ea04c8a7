#include "sandbox/sandbox_billing.h"

#include "sandbox/sheet_contents.h"
#include "shell/services/game_data.h"

namespace pendrake {

SandboxBilling::SandboxBilling(GameData& game_data)
    : game_data_(game_data), sheet_(game_data), scope_(game_data.scheduler) {}

void SandboxBilling::purchase(const std::string& item_id) {
    const auto finish = [this, item_id](bool bought) {
        bought ? send(SUCCEEDED, {{item_id}}) : send(FAILED, {item_id});
    };
    if (game_data_.config->shop_item(item_id)) {
        sheet_.show(purchase_sheet(game_data_, item_id), finish);
    } else {
        scope_.next_frame([finish] { finish(false); });
    }
}

}  // namespace pendrake
