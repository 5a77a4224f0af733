#pragma once

namespace Game::Shapes {

// In the tray or flying back to it; lifted by the finger; placed on the board.
enum class FigureState { Unselected = 0, Selected = 1, PutInHole = 2 };

}  // namespace Game::Shapes
