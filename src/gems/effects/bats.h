#pragma once

namespace pendrake {

class Board;
class Scope;

/// A dozen bats rise through the board and dive back, each striking one resting normal gem as it passes.
void send_bats(Board& board, Scope& scope);

}  // namespace pendrake
