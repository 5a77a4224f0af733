#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Scripts/Context/Provider.h"
#include "framework/Shared/Gdpr/IUserConsentProvider.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "framework/Shared/Ui/Window.h"
#include "framework/sound/ISounds.h"
#include "framework/sound/IVibrations.h"
#include "framework/sound/SettingsChanged.h"
#include "game/Shared/Statistics/LevelTimeProvider.h"

namespace Game {

// The first ad-mediation service's consent flow for a player who already answered; the ad layer answers.
// The result is the flow's error message, or none when it was shown.
class IConsentFlow {
 public:
  virtual ~IConsentFlow() = default;
  virtual engine::Task<std::optional<std::string>> ShowConsentFlowForExistingUser() = 0;
};

// The consent flow of a player who has already been asked: the game's own consent window, where consent is
// given or changed. Fires ShowGDRPWindow, which the consent module answers; no error to report.
class ConsentWindowFlow final : public IConsentFlow {
 public:
  using Inject = engine::Constructor<std::shared_ptr<engine::SignalBus>>;
  explicit ConsentWindowFlow(std::shared_ptr<engine::SignalBus> signalBus) : signalBus_(std::move(signalBus)) {}
  engine::Task<std::optional<std::string>> ShowConsentFlowForExistingUser() override;

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
};

// The privacy button of the settings screens: shown inside the consent region only; it shows the consent
// flow again.
class ConsentFlowSettingsButton final : public engine::Component {
 public:
  void Inject(std::shared_ptr<Gdpr::IUserConsentProvider> consent,
              std::vector<std::shared_ptr<IConsentFlow>> flows) {
    consent_ = std::move(consent);
    flow_ = flows.empty() ? nullptr : flows.front();
  }
  void UpdatePrivacyButton();
  engine::Task<void> LoadAndShowCmpFlow();

 private:
  std::shared_ptr<Gdpr::IUserConsentProvider> consent_;
  std::shared_ptr<IConsentFlow> flow_;
};

// Shows one setting's state (its picture and text); the framework's switches change it.
class SettingsToggle final : public engine::Component {
 public:
  struct Parts {
    engine::Image* image = nullptr;
    engine::Text* label = nullptr;
    std::string onImage;
    std::string offImage;
    std::string onText;
    std::string offText;
    Corvath::Sound::SettingsType settingsType = Corvath::Sound::SettingsType::Sound;
  };
  void SetParts(Parts parts) { parts_ = std::move(parts); }
  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<Corvath::Sound::ISounds> sounds,
              std::shared_ptr<Corvath::Sound::IVibrations> vibrations) {
    signalBus_ = std::move(signalBus);
    sounds_ = std::move(sounds);
    vibrations_ = std::move(vibrations);
  }
  bool IsOn() const;

 protected:
  void Start() override;

 private:
  void ShowState();

  Parts parts_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<Corvath::Sound::ISounds> sounds_;
  std::shared_ptr<Corvath::Sound::IVibrations> vibrations_;
  engine::Subscription changed_;
};

// The game's settings screen, over a level or the home page: resume, home (in a level only), the
// switches and the privacy button. It holds the level clock while open.
class PauseWindow : public Corvath::Ui::Window {
 public:
  struct Parts {
    ConsentFlowSettingsButton* consentFlowSettingsButton = nullptr;
    engine::GameObject* homeButton = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<Corvath::Ui::UiBuilder> builder,
              std::shared_ptr<Corvath::Core::IProvider<LevelTimeProvider>> levelTime) {
    signalBus_ = std::move(signalBus);
    builder_ = std::move(builder);
    levelTime_ = std::move(levelTime);
  }

  void Resume();
  virtual void GoToHome();

 protected:
  void Start() override;
  void OnWindowOpened() override;
  virtual void StartStep();
  engine::SignalBus& Signals() const { return *signalBus_; }
  void SetClockPaused(bool paused) const;

 private:
  engine::Task<void> GoHomeAfterFade();

  Parts parts_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<Corvath::Ui::UiBuilder> builder_;
  std::shared_ptr<Corvath::Core::IProvider<LevelTimeProvider>> levelTime_;
  bool isSwitchedToHome_ = false;
  engine::Subscription skipLevel_;
};

// The switches and the privacy button alone, opened by a settings button on a template.
class SettingsWindow final : public Corvath::Ui::Window {
 public:
  void SetConsentFlowSettingsButton(ConsentFlowSettingsButton* button) { consentButton_ = button; }
  void CloseWindow() { Close(); }

 protected:
  void OnWindowOpened() override {
    if (consentButton_ != nullptr) consentButton_->UpdatePrivacyButton();
  }

 private:
  ConsentFlowSettingsButton* consentButton_ = nullptr;
};

}  // namespace Game
