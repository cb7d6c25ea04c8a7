#pragma once

#include "server/visit.h"

namespace pendrake::server {

// The game credits a purchase itself and saves the result, while the payment's proof reaches the server by another
// request. The two arrive in either order, and the coins must count once.

/// Takes Facebook's signed word of a payment, `proof`, and answers with the keys of the record that it decides.
Json decode_payment_fb(Visit& visit, const Form& form, JsonView proof);
/// Takes OK's word of a payment, which `check_purchase` then confirms once, naming the item.
Json ok_payment(Visit& visit, const Form& form);

/// Before a save is applied: remembers a rise of the balance that may be a purchase whose proof is on its way.
void note_saved_purchase(Visit& visit, JsonView changes);
/// A game that starts anew finds in its record all that was paid for.
void forget_purchase_in_progress(Player& player);

}  // namespace pendrake::server
