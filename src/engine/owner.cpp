/*
 * Keeps pending callbacks in a vector whose entries know their owner and slot, so that cancelling
 * one needs no search. A null owner marks an entry as ended.
 */
#include "engine/owner.h"

#include <algorithm>
#include <utility>

namespace pendrake {

void Pending::cancel() {
    if (owner_) owner_->release(*this);
}

bool Handle::active() const {
    const auto pending = pending_.lock();
    return pending && pending->live();
}

void Handle::cancel() const {
    if (const auto pending = pending_.lock()) pending->cancel();
}

void Owner::cancel() {
    // Releasing a callback may destroy objects that cancel or start things here, so the books are settled first.
    const auto released = std::exchange(held_, {});
    for (const auto& pending : released) pending->owner_ = nullptr;
}

bool Owner::busy() const {
    return std::ranges::any_of(held_, [](const auto& pending) { return !pending->passive(); });
}

void Owner::hold(std::shared_ptr<Pending> pending) {
    pending->owner_ = this;
    pending->slot_ = held_.size();
    held_.push_back(std::move(pending));
}

void Owner::release(Pending& pending) {
    const std::size_t slot = pending.slot_;
    // The last entry takes the freed slot, so order is not kept: releasing slot 1 of 4 moves entry
    // 3 there.
    held_[slot].swap(held_.back());
    held_[slot]->slot_ = slot;
    // Lives until the function returns, so a destructor that cancels or adopts here finds held_
    // already consistent.
    const auto released = std::move(held_.back());
    held_.pop_back();
    pending.owner_ = nullptr;
}

}  // namespace pendrake
