#pragma once

namespace Game {

class Bottle;

// The sort mode's own signals, declared by its module.
// A change of the field: the state history records it.
struct SortLevelViewUpdated {};
struct AddedFreeColorHints {};
struct SortLevelModelUpdated {};
struct SortLevelViewReverted {};
// A new level or a restart: the state history starts over.
struct ResetSortLevelModel {};
struct BottleCompleted {
  Bottle* bottle = nullptr;
};
struct AdditionalBottleUsed {};
struct ColorHintReceived {};
struct ColorHintOpened {
  int HintViews = 0;
};
struct ColorHintReset {};
struct SortStagesConfigsUpdated {};

// The sort taps, declared by the composition root: a tap was taken (`IsSelectedToPut` when it started a
// move), or the tapped bottle cannot take the lifted cube.
struct RightBottleSelected {
  bool IsSelectedToPut = false;
};
struct WrongBottleSelected {};

}  // namespace Game
