#pragma once

#include <memory>

#include "engine/signals/SignalBus.h"
#include "framework/Shared/Reporting/BugReporter.h"
#include "framework/Shared/Reporting/SupportWindow.h"
#include "game/Shared/RateUs/MordaneRateUsWindow.h"
#include "game/Shared/Support/MordaneSupportWindow.h"

namespace Game {

class WindowOpeningAnimation;

// The feedback form behind a low rating: its message goes to the feedback reports; once sent, the thank-you
// window follows. Sending counts the game as rated.
class RateUsFeedbackWindow final
    : public VelloricGames::Reporting::SupportWindow<MordaneSupportWindowOptions, VelloricGames::Reporting::FeedbackReporter> {
 public:
  void Inject(std::shared_ptr<VelloricGames::Reporting::FeedbackReporter> reporter,
              std::shared_ptr<Corvath::Ui::UiBuilder> uiBuilder, std::shared_ptr<engine::SignalBus> signalBus);
  void SetWindowOpeningAnimation(WindowOpeningAnimation* animation) { windowOpeningAnimation_ = animation; }

  void Submit() override;
  void Cancel() override;

 protected:
  void Start() override;
  void OnSubmitted(int descriptionLength) override;

 private:
  using Base = VelloricGames::Reporting::SupportWindow<MordaneSupportWindowOptions, VelloricGames::Reporting::FeedbackReporter>;

  std::shared_ptr<engine::SignalBus> signalBus_;
  WindowOpeningAnimation* windowOpeningAnimation_ = nullptr;
};

// Opens the feedback form on the Local root for the level the rating was given on.
class RateUsFeedbackOpener final : public IRateUsFeedbackOpener {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Ui::UiBuilder>>;
  explicit RateUsFeedbackOpener(std::shared_ptr<Corvath::Ui::UiBuilder> uiBuilder) : uiBuilder_(std::move(uiBuilder)) {}
  void OpenFeedbackWindow(std::int32_t level) override;

 private:
  std::shared_ptr<Corvath::Ui::UiBuilder> uiBuilder_;
};

}  // namespace Game
