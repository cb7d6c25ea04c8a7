#pragma once

#include "drive/arguments.h"
#include "engine/json_fwd.h"
#include "engine/render/rasterizer.h"
#include "launch/headless_game.h"

namespace pendrake {

/// Carries out the commands that docs/driver.md describes.
class Driver {
public:
    /// The seed is for the driver's own chance, which must not disturb the game's.
    Driver(HeadlessGame& game, std::uint64_t seed) : game_(game), random_(~seed) {}

    /// Answers {"ok": true, …} or {"ok": false, "error": …}.
    Json execute(std::string_view line);

private:
    void wait(Arguments& arguments, Json& reply);
    void click(Arguments& arguments, Json& reply);
    void down(Arguments& arguments, Json& reply);
    void move(Arguments& arguments, Json& reply);
    void up(Arguments& arguments, Json& reply);
    void key(Arguments& arguments, Json& reply);
    void type(Arguments& arguments, Json& reply);
    void leave(Arguments& arguments, Json& reply);
    void back(Arguments& arguments, Json& reply);
    void where(Arguments& arguments, Json& reply);
    void swap(Arguments& arguments, Json& reply);
    void play(Arguments& arguments, Json& reply);
    void send(Arguments& arguments, Json& reply);
    void state(Arguments& arguments, Json& reply);
    void texts(Arguments& arguments, Json& reply);
    void shot(Arguments& arguments, Json& reply);
    void monkey(Arguments& arguments, Json& reply);

    Point middle_of(const std::string& path) const;
    void refuse_while_paused() const;

    HeadlessGame& game_;
    Random random_;
    Rasterizer rasterizer_;
};

}  // namespace pendrake
