#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/signals/SignalBus.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "game/Challenges/Missions/LimitedMovesSystem.h"
#include "game/Challenges/Missions/LimitedMovesView.h"
#include "game/Shared/TutorialsSystem/TutorialView.h"
#include "game/Shared/Views/Effects/ShellEffects.h"

namespace Game {

// The explanation's moves text flying onto the level's moves view: the view is hidden while the window
// explains the limit and shown again, with a bump, where the text lands.
class TutorialMovesAnimation final : public engine::Component {
 public:
  engine::WeakRef<engine::Text> movesText;
  float duration = 0.5f;
  engine::Ease ease = engine::Ease::InOutSine;

  void Inject(std::shared_ptr<Corvath::Ui::UiBuilder> windows) { windows_ = std::move(windows); }
  // Replaces the running flight. Without a moves view the sequence is empty.
  engine::Sequence StartAnimation();
  LimitedMovesView* MovesView() const { return movesView_.Get(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowMovesView();

  std::shared_ptr<Corvath::Ui::UiBuilder> windows_;
  engine::Sequence sequence_;
  engine::WeakRef<LimitedMovesView> movesView_;
};

// The first moves-limited level's explanation: a caption and the moves the player has ("{0} Moves"). A tap
// fades it, flies the moves onto the level's moves view and closes it; input is blocked meanwhile.
class LimitedMovesTutorialWindow final : public TutorialView {
 public:
  std::string tutorialText;
  engine::WeakRef<engine::Text> text;
  engine::WeakRef<engine::Text> movesText;
  engine::WeakRef<TutorialMovesAnimation> tutorialMovesAnimation;
  engine::WeakRef<AlphaFader> alphaFader;
  engine::WeakRef<engine::Button> button;

  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<LimitedMovesSystem> moves) {
    signalBus_ = std::move(signalBus);
    moves_ = std::move(moves);
  }
  // The tap: only the first one starts the flight.
  void StartAnimation();

 protected:
  void Start() override;
  void OnWindowOpened() override;
  void BeforeClosing() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<LimitedMovesSystem> moves_;
  std::optional<engine::UiEvent<>::ListenerId> pressed_;
  engine::Sequence sequence_;
  bool started_ = false;
};

}  // namespace Game
