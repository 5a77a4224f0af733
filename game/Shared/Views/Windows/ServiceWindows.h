#pragma once

#include <memory>

#include <vector>

#include "ads/Advertiser/IAdvertiser.h"
#include "engine/async/Task.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Shared/Ui/Window.h"
#include "game/Shared/Configs/MordaneConfigs.h"
#include "game/Shared/Currencies/CoinsReward.h"
#include "game/Shared/Connection/PrivateDnsChecker.h"
#include "game/Shared/ILevelProvider.h"
#include "platform/connectivity/ReachabilityVerifier.h"

namespace Game {

// No internet: the game waits behind this window until a re-check finds the connection.
class CheckConnectionWindow final : public Corvath::Ui::Window {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<platform::IReachabilityVerifier> verifier) {
    signalBus_ = std::move(signalBus);
    verifier_ = std::move(verifier);
  }
  // The retry: one re-check at a time, a new tap starts it over.
  void CloseWindow();

 protected:
  void Start() override;

 private:
  engine::Task<void> Recheck(std::uint64_t attempt);

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<platform::IReachabilityVerifier> verifier_;
  std::uint64_t attempt_ = 0;
};

// A warning over everything that input and the game wait behind; it resumes both when it closes.
class OverlayWarningWindow : public Corvath::Ui::Window {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus) { signalBus_ = std::move(signalBus); }

 protected:
  void Start() override;
  void BeforeClosing() override;
  engine::SignalBus& Signals() const { return *signalBus_; }

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
};

// The device's private DNS is on the list the game cannot run behind; it closes once the check passes.
class PrivateDnsWarningWindow final : public OverlayWarningWindow {
 public:
  void InjectChecker(std::shared_ptr<PrivateDnsChecker> checker) { checker_ = std::move(checker); }
  void TryCloseWindow();

 private:
  std::shared_ptr<PrivateDnsChecker> checker_;
};

// The ad networks report an error the player can fix; pop-ups, closed by their close control.
class AdsErrorCodeWarningWindow final : public OverlayWarningWindow {
 public:
  bool IsPopup() const override { return true; }
};
class AdsErrorMessageWarningWindow final : public OverlayWarningWindow {
 public:
  bool IsPopup() const override { return true; }
};

// After a level, the suggestion to try the other puzzle mode.
class TryAnotherModeWindow final : public Corvath::Ui::Window {
 public:
  struct Parts {
    engine::Button* tryAnotherModeButton = nullptr;
    engine::Button* notNowButton = nullptr;
    engine::Text* praisePhrase1 = nullptr;
    engine::Text* praisePhrase2 = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  void Inject(std::shared_ptr<ILevelProvider> levels, std::shared_ptr<engine::SignalBus> signalBus,
              std::shared_ptr<MordaneConfigs> configs) {
    levels_ = std::move(levels);
    signalBus_ = std::move(signalBus);
    configs_ = std::move(configs);
  }
  void CloseWindow();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Parts parts_;
  std::shared_ptr<ILevelProvider> levels_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<MordaneConfigs> configs_;
};

// The confirmation after a text was copied to the clipboard.
class CopiedTextWindow final : public Corvath::Ui::Window {};

// Puts its label's text on the system clipboard when clicked.
class CopyTextButton final : public engine::Component {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus) { signalBus_ = std::move(signalBus); }
  void SetText(engine::Text* text) { text_ = engine::MakeWeak(text); }
  void CopyToClipboard();

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  engine::WeakRef<engine::Text> text_;
};

// The player lacks coins: the offer of the not-enough-coins reward for a rewarded ad. The watch button is
// usable exactly while an ad is ready; without an advertiser none ever is.
class NotEnoughCoinsWindow final : public Corvath::Ui::Window {
 public:
  struct Parts {
    engine::Button* button = nullptr;
    engine::Text* coinsText = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  void Inject(std::shared_ptr<INotEnoughCoinsReward> reward, std::shared_ptr<engine::SignalBus> signalBus,
              std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> advertisers) {
    reward_ = std::move(reward);
    signalBus_ = std::move(signalBus);
    advertiser_ = advertisers.empty() ? nullptr : advertisers.front();
  }
  // The ad runs on; the window does not wait for it.
  void WatchAdToGetCoins();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowAvailability(bool ready);

  Parts parts_;
  std::shared_ptr<INotEnoughCoinsReward> reward_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser_;
  engine::Subscription availability_;
  engine::UiEvent<>::ListenerId click_ = 0;
};

}  // namespace Game
