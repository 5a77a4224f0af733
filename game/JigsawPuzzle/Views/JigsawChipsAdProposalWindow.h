#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/signals/SignalBus.h"
#include "engine/tweens/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Scripts/Flow/Command.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "framework/Shared/Ui/Window.h"
#include "game/JigsawPuzzle/JigsawChipsAdProposal.h"

namespace Game {

// Chips for a run of rewarded ads. The close control first turns the window to its second body, which asks to
// confirm giving the offer up; closing there (or while the offer is still opening) closes the window.
class JigsawChipsAdProposalWindow final : public Corvath::Ui::Window {
 public:
  // One body: its root, what grows in from nothing and what fades in from transparent as it opens.
  struct Body {
    engine::GameObject* root = nullptr;
    std::vector<engine::Transform*> scalableElements;
    std::vector<engine::Image*> fadableImages;
    std::vector<engine::CanvasGroup*> fadableGroups;
  };
  struct Parts {
    Body mainBody;
    Body dismissBody;
    engine::Button* adButton = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    engine::Text* descriptionText = nullptr;
    engine::Text* adsCounterText = nullptr;
    std::string adsCounterTextFormat = "{0}/{1}";
    float openingSeconds = 0.3f;
  };
  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<JigsawChipsAdProposalController> controller,
              std::shared_ptr<JigsawSaver> saver) {
    signalBus_ = std::move(signalBus);
    controller_ = std::move(controller);
    saver_ = std::move(saver);
  }
  void SetParts(Parts parts) { parts_ = std::move(parts); }

  void ProcessAdButtonClick();
  void TryClose();
  void ContinueToProposal();
  bool IsMainBodyActive() const { return isMainBodyActive_; }
  std::int32_t DismissProposalCounter() const { return dismissProposalCounter_; }

 protected:
  void Start() override;
  void BeforeClosing() override;
  void OnDestroy() override;

 private:
  void OnAdFinished();
  void ShowCounter();
  void SetInteractable(bool interactable);
  void SetAdAvailable(bool available);
  // Plays the body's opening (the other body hidden) and runs `onOpened` at its end.
  void Open(Body& body, Body& other, std::function<void()> onOpened);
  void StopAnimations() { opening_.Kill(); }

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<JigsawChipsAdProposalController> controller_;
  std::shared_ptr<JigsawSaver> saver_;
  Parts parts_;
  engine::Sequence opening_;
  bool isMainBodyActive_ = false;
  std::int32_t dismissProposalCounter_ = 0;
  std::vector<engine::Subscription> subscriptions_;
  std::uint64_t adClick_ = 0;
};

// On coming to the gallery page: offers chips for ads to a player who has opened a tile, once a cooldown,
// while the reward fits and an ad is ready; without a ready ad it asks for the connection check. An offer
// switched off in its configuration is never made.
class TryShowJigsawChipsAdProposalCommand final : public Corvath::Commands::Command {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<JigsawSaver> saver,
              std::shared_ptr<JigsawGallery> gallery, std::shared_ptr<JigsawChipsAdProposalTimer> timer,
              std::shared_ptr<JigsawChipsAdProposalController> controller,
              std::shared_ptr<Corvath::Ui::UiBuilder> windows);
  engine::Task<void> Execute() override;
  bool ShouldShow() const;

 private:
  bool ChipsCanBeUsed() const;

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<JigsawSaver> saver_;
  std::shared_ptr<JigsawGallery> gallery_;
  std::shared_ptr<JigsawChipsAdProposalTimer> timer_;
  std::shared_ptr<JigsawChipsAdProposalController> controller_;
  std::shared_ptr<Corvath::Ui::UiBuilder> windows_;
};

}  // namespace Game
