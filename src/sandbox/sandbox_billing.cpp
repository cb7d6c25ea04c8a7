/*
 * Plays a purchase by asking the player on a sheet, then sends SUCCEEDED or FAILED with the item's
 * id.
 */
#include "sandbox/sandbox_billing.h"

#include "config/config.h"
#include "sandbox/sheet_contents.h"

namespace pendrake {

SandboxBilling::SandboxBilling(const UiKit& ui, Stage& stage, const Config& config)
    : phrases_(ui.phrases), config_(config), sheet_(ui, stage), scope_(ui.scheduler) {}

void SandboxBilling::purchase(const std::string& item_id) {
    const auto finish = [this, item_id](bool bought) {
        bought ? send(SUCCEEDED, {{item_id}}) : send(FAILED, {item_id});
    };
    if (config_->shop_item(item_id)) {
        sheet_.show(purchase_sheet(phrases_, config_, item_id), finish);
    } else {
        // An item the shop lacks gets no sheet and fails, but on the next frame, so that FAILED
        // does not arrive inside purchase().
        scope_.next_frame([finish] { finish(false); });
    }
}

}  // namespace pendrake
