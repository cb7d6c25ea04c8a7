#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace pendrake {

class Owner;

/// Something that will call back later: a timer, a tween, a listener. Its owner holds the only lasting reference to it,
/// so cancelling releases whatever its callback captured. Whoever runs it holds another for as long as the call lasts.
class Pending : public std::enable_shared_from_this<Pending> {
public:
    virtual ~Pending() = default;

    bool live() const { return owner_ != nullptr; }
    void cancel();

    /// A listener waits for others; everything else acts by itself.
    virtual bool passive() const { return false; }

private:
    friend class Owner;

    Owner* owner_ = nullptr;
    std::size_t slot_ = 0;
};

/// Refers to something pending without keeping it alive. Empty, and harmless, once that has ended.
class Handle {
public:
    Handle() = default;
    Handle(Pending& pending) : pending_(pending.weak_from_this()) {}

    bool active() const;
    void cancel() const;

private:
    std::weak_ptr<Pending> pending_;
};

/// Holds pending things and cancels those that are left when it ends.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() { cancel(); }

    /// Cancels everything started so far. Safe from inside one of the callbacks; the owner can be used again.
    void cancel();
    /// Whether anything but listeners is left.
    bool busy() const;

    template <class T, class... Args>
    std::shared_ptr<T> adopt(Args&&... args) {
        auto pending = std::make_shared<T>(std::forward<Args>(args)...);
        hold(pending);
        return pending;
    }

private:
    friend class Pending;

    void hold(std::shared_ptr<Pending> pending);
    void release(Pending& pending);

    std::vector<std::shared_ptr<Pending>> held_;
};

}  // namespace pendrake
