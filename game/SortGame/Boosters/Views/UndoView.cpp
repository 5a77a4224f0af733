/*
 * Drives the undo button from the undo system and the level signals. Count changes redraw at once,
 * while model and view updates only set a flag that Update turns into one Refresh. Press chooses
 * between undoing and the ad by the same two conditions that Refresh uses to enable the button.
 */
#include "game/SortGame/Boosters/Views/UndoView.h"

#include <string>

#include "game/Shared/ShellSignals.h"
#include "game/SortGame/SortSignals.h"

namespace Game {

void UndoView::Start() {
  subscriptions_.push_back(undo_->OnUndoCountChanged([this](const UndoCountChanged& changed) {
    ShowCount(changed.count);
    Refresh();
  }));
  subscriptions_.push_back(signalBus_->Subscribe<LevelCreated>([this] { OnLevelCreated(); }));
  subscriptions_.push_back(signalBus_->Subscribe<SortLevelModelUpdated>([this] { refreshNextFrame_ = true; }));
  subscriptions_.push_back(signalBus_->Subscribe<SortLevelViewUpdated>([this] { refreshNextFrame_ = true; }));
  subscriptions_.push_back(signalBus_->Subscribe<DisableButtons>([this] { look_.SetInteractable(false); }));
  if (look_.button != nullptr)
    look_.button->OnClick().AddListener([self = engine::MakeWeak(this)] {
      if (self) self.Get()->Press();
    });
  OnLevelCreated();
}

void UndoView::Update() {
  if (!refreshNextFrame_) return;
  refreshNextFrame_ = false;
  Refresh();
}

void UndoView::OnDestroy() { subscriptions_.clear(); }

void UndoView::Press() {
  // With undos left but no previous state neither branch runs, yet UndoPressed still fires. An
  // empty stock leads to the ad even when there is a state to return to.
  if (undo_->HavePreviousState() && undo_->HaveUndoCount()) {
    undo_->Undo();
  } else if (!undo_->HaveUndoCount()) {
    undo_->WatchAdToGetUndoes();
  }
  signalBus_->Fire<UndoPressed>();
}

void UndoView::Refresh() {
  const bool enabled = undo_->HavePreviousState() || !undo_->HaveUndoCount();
  look_.SetInteractable(enabled);
  look_.ShowOn(enabled);
}

void UndoView::ShowCount(int count) { look_.ShowCount(count <= 0 ? "+" : std::to_string(count), count <= 0); }

void UndoView::OnLevelCreated() {
  // The subscriptions outlast hiding, so a later ordinary level can show the button again.
  GetGameObject().SetActive(!levels_->IsTutorialLevel());
  Refresh();
  ShowCount(undo_->UndoCount());
}

}  // namespace Game
