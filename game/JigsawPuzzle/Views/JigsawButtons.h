#pragma once

#include <memory>
#include <vector>

#include "ads/Advertiser/IAdvertiser.h"
#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/signals/SignalBus.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/JigsawPuzzle/JigsawGallery.h"
#include "game/JigsawPuzzle/JigsawPuzzleChipProvider.h"
#include "game/JigsawPuzzle/JigsawTutorialStatus.h"
#include "game/Shared/Views/Reminders/Reminder.h"

namespace Game {

// A chip for a rewarded ad. It hides for good (until the scene loads again) once no chip more can be used,
// and can be pressed only while a rewarded ad is ready.
class FreeChipButton final : public engine::Component {
 public:
  static constexpr float kStartDelaySeconds = 1.0f;
  static constexpr float kLayoutDelaySeconds = 0.1f;

  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<JigsawGallery> gallery,
              std::shared_ptr<IJigsawPuzzleChipProvider> wallet,
              std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> advertisers);
  void SetParts(engine::Button* button, engine::LayoutGroup* layoutGroup);

  void GetFreeChip();
  bool IsGalleryCompleted() const;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Follow();
  void HideWhenCompleted();
  void RefreshLayout();
  void SetAdAvailable(bool available);

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<JigsawGallery> gallery_;
  std::shared_ptr<IJigsawPuzzleChipProvider> wallet_;
  std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser_;
  engine::WeakRef<engine::Button> button_;
  engine::WeakRef<engine::LayoutGroup> layoutGroup_;
  engine::Tween delayedStart_;
  engine::Tween delayedLayout_;
  std::vector<engine::Subscription> subscriptions_;
};

// Turns the carousel to the home page; usable once the wallet has been given chips (the flag the wallet sets).
class JigsawGalleryHomeButton final : public engine::Component {
 public:
  void Inject(std::shared_ptr<JigsawTutorialStatus> status) { status_ = std::move(status); }
  void SetButton(engine::Button* button) { button_ = engine::MakeWeak(button); }
  void UpdateInteractivity();
  void GoHome();

 protected:
  void Start() override { UpdateInteractivity(); }

 private:
  std::shared_ptr<JigsawTutorialStatus> status_;
  engine::WeakRef<engine::Button> button_;
};

class CloseJigsawGalleryButton final : public engine::Component {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus) { signalBus_ = std::move(signalBus); }
  void CloseJigsawGallery();

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
};

// A button of its object that follows the shell's disabling and enabling of buttons.
class BlockableButton final : public engine::Component {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus) { signalBus_ = std::move(signalBus); }

 protected:
  void Awake() override { button_ = engine::MakeWeak(GetGameObject().GetComponent<engine::Button>()); }
  void Start() override;
  void OnDestroy() override { subscriptions_.clear(); }

 private:
  void SetInteractable(bool interactable);

  std::shared_ptr<engine::SignalBus> signalBus_;
  engine::WeakRef<engine::Button> button_;
  std::vector<engine::Subscription> subscriptions_;
};

// The mark on the gallery's tab while a chip waits to be put and a picture is still to be passed; it shows
// how many chips. It looks again whenever the wallet changes.
class JigsawPuzzleReminder final : public Reminder {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<IJigsawPuzzleChipProvider> wallet,
              std::shared_ptr<IJigsawPuzzlesProgress> progress) {
    signalBus_ = std::move(signalBus);
    wallet_ = std::move(wallet);
    progress_ = std::move(progress);
  }
  void SetChipsCount(engine::Text* text) { chipsCount_ = engine::MakeWeak(text); }

 protected:
  void Start() override;
  void OnDestroy() override;
  bool NeedToRemind() override;
  void OnReminderEnabled() override;

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  engine::Subscription chipsChanged_;
  std::shared_ptr<IJigsawPuzzleChipProvider> wallet_;
  std::shared_ptr<IJigsawPuzzlesProgress> progress_;
  engine::WeakRef<engine::Text> chipsCount_;
};

}  // namespace Game
