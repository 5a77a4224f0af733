#include "game/Challenges/Missions/LimitedMovesView.h"

#include "game/Shared/ShellSignals.h"

namespace Game {

void LimitedMovesView::SetParts(Parts parts) {
  movesText_ = engine::MakeWeak(parts.movesText);
  movesTextBump_ = engine::MakeWeak(parts.movesTextBump);
}

void LimitedMovesView::Start() {
  Window::Start();
  // Built without the application's services (a template check) it keeps the template's text.
  if (!signalBus_ || !moves_ || !challenges_) return;
  UpdateText();
  hooks_.push_back(MissionHook::On(moves_->MovesUpdated(), [this] { UpdateText(); }));
  hooks_.push_back(MissionHook::On(moves_->MovesUpdated(), [this] { Bump(); }));
  engine::SignalBus& bus = *signalBus_;
  subscriptions_.push_back(bus.Subscribe<LevelRestarted>([this] { UpdateText(), FadeIn(); }, Token()));
  // The counting is armed by then: a challenge's at the level's start, a plain sort level's once it is on
  // screen.
  subscriptions_.push_back(bus.Subscribe<LevelStarting>([this] { OnLevelStarting(); }, Token()));
  subscriptions_.push_back(bus.Subscribe<LevelStarted>([this] { CloseUnlessCounted(); }, Token()));
  subscriptions_.push_back(bus.Subscribe<LevelCompleting>([this] { FadeOut(); }, Token()));
  subscriptions_.push_back(bus.Subscribe<LevelFailing>([this] { FadeOut(); }, Token()));
  subscriptions_.push_back(bus.Subscribe<LevelCompleted>([this] { Close(); }, Token()));
  subscriptions_.push_back(bus.Subscribe<LevelFailed>([this] { Close(); }, Token()));
}

void LimitedMovesView::OnLevelStarting() {
  // Outside challenges a new sort level is counted only once it is on screen: until then the view stays.
  if (challenges_->Active()) {
    CloseUnlessCounted();
  } else {
    FadeIn();
  }
}

void LimitedMovesView::CloseUnlessCounted() {
  if (moves_->IsCounting()) {
    FadeIn();
  } else {
    Close();
  }
}

void LimitedMovesView::UpdateText() {
  if (engine::Text* text = movesText_.Get()) text->SetText(MovesText(moves_->MovesLeft()));
}

void LimitedMovesView::Bump() {
  if (BumpAnimation* bump = movesTextBump_.Get()) bump->AnimateOnce();
}

void LimitedMovesView::FadeIn() { Fader().FadeIn(); }
void LimitedMovesView::FadeOut() { Fader().FadeOut(); }

void LimitedMovesView::OnDestroy() {
  subscriptions_.clear();
  hooks_.clear();
  Window::OnDestroy();
}

}  // namespace Game
