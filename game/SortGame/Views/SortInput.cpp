/*
 * Passes taps on to the bottle selection while a flag switched by signals is on. The tap listener
 * captures this view and is removed by hand on destroy, while the signal subscriptions are tied to
 * its token.
 */
#include "game/SortGame/Views/SortInput.h"

#include "engine/objects/GameObject.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

void SortInput::Start() {
  tapListener_ = input_->OnTap().Add([this](engine::Vector2 position) { OnTap(position); });
  started_ = signalBus_->Subscribe<LevelStarted>([this] { inputEnabled_ = true; }, Token());
  blocked_ = signalBus_->Subscribe<BlockInput>([this] { inputEnabled_ = false; }, Token());
  resumed_ = signalBus_->Subscribe<ResumeInput>([this] { inputEnabled_ = true; }, Token());
}

void SortInput::OnDestroy() { input_->OnTap().Remove(tapListener_); }

void SortInput::OnTap(engine::Vector2 position) {
  if (!inputEnabled_) return;
  // Without a main camera the tap is dropped.
  if (const engine::Camera* camera = engine::Camera::Main()) selection_->TryPickBottle(position, *camera);
}

}  // namespace Game
