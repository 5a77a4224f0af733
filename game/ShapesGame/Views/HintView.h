#pragma once

#include <memory>
#include <vector>

#include "ads/Advertiser/IAdvertiser.h"
#include "engine/core/Lifetime.h"
#include "engine/objects/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "game/Shared/ILevelProvider.h"
#include "game/Shared/Sounds/MordaneGameSounds.h"
#include "game/Shared/Views/Buttons/AdButtons.h"
#include "game/Shared/Views/Buttons/ShellButtons.h"
#include "game/Shared/Views/Reminders/RemindedButton.h"
#include "game/ShapesGame/Hints/IHintProvider.h"

namespace Game::Shapes {

// The hint button with its stock: the number, or the ad badge at an empty stock. Usable only while no
// lit outline's piece is off its place, and at an empty stock only while a rewarded ad is ready.
class HintView final : public GameWindowButton {
 public:
  static constexpr int AddedHints = 3;

  struct Parts {
    engine::Text* count = nullptr;
    engine::GameObject* adImage = nullptr;
    engine::GameObject* countImage = nullptr;
  };
  void Inject(std::shared_ptr<IHintProvider> hints, std::shared_ptr<engine::SignalBus> signalBus,
              std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> advertiser,
              std::vector<std::shared_ptr<MordaneGameSounds>> sounds, std::shared_ptr<ILevelProvider> levels);
  void SetParts(Parts parts) { parts_ = parts; }

  bool IsInteractable() const { return button_ && button_->Interactable(); }
  engine::UiEvent<bool>& ButtonInteractableChanged() { return interactableChanged_; }

  void UseHint();
  // Gives hints away: a debug control, not part of the shipped button.
  void AddHint() { hints_->AddHints(AddedHints); }
  void ShowHintsCount(int count);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnRewardedAdAvailabilityChanged(bool available);
  void FollowHintedPiece();
  void SetInteractable(bool interactable);

  std::shared_ptr<IHintProvider> hints_;
  OptionalAdvertiser advertiser_;
  std::vector<std::shared_ptr<MordaneGameSounds>> sounds_;
  Parts parts_;
  engine::WeakRef<engine::Button> button_;
  engine::UiEvent<bool> interactableChanged_;
  engine::UiEvent<>::ListenerId click_{};
  std::vector<engine::Subscription> subscriptions_;
};

// The hint button's idle bump: a reminder bumps it only while it can be pressed, and one that came while
// it could not starts bumping as soon as it can.
class HintRemindedButton final : public RemindedButton {
 public:
  void SetHintView(HintView* view) { hintView_ = engine::MakeWeak(view); }
  void StartBumpAnimation() override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  bool HintUsable() const { return hintView_ && hintView_->IsInteractable(); }

  engine::WeakRef<HintView> hintView_;
  engine::UiEvent<bool>::ListenerId interactable_{};
};

}  // namespace Game::Shapes
