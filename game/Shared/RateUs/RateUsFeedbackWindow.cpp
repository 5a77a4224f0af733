/*
 * Connects the shared support form to the rate-us flow. Start() creates the report for the rated
 * level, and the submit and cancel overrides call the base first and then fire the signals that
 * tell the rest of the game. The opener passes the level in through the window's options.
 */
#include "game/Shared/RateUs/RateUsFeedbackWindow.h"

#include "framework/Shared/PlatformSpecific/SessionShowingProvider.h"
#include "game/Shared/RateUs/ThankYouWindow.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Views/Effects/ShellEffects.h"

namespace Game {

void RateUsFeedbackWindow::Inject(std::shared_ptr<VelloricGames::Reporting::FeedbackReporter> reporter,
                                  std::shared_ptr<Corvath::Ui::UiBuilder> uiBuilder,
                                  std::shared_ptr<engine::SignalBus> signalBus) {
  Base::Inject(std::move(reporter), std::move(uiBuilder));
  signalBus_ = std::move(signalBus);
}

void RateUsFeedbackWindow::Start() {
  Base::Start();
  if (!signalBus_) return;  // built without the game's services, as the layout check builds it
  // Without options the report is created for level 0.
  Reporter().Create(Options() ? Options()->Level : 0);
  if (windowOpeningAnimation_ != nullptr) windowOpeningAnimation_->Play();
}

// GameRated is fired here, as soon as the base returns, and not from OnSubmitted().
void RateUsFeedbackWindow::Submit() {
  Base::Submit();
  signalBus_->Fire<VelloricGames::PlatformSpecific::GameRated>();
}

void RateUsFeedbackWindow::Cancel() {
  Base::Cancel();
  signalBus_->Fire<RateUsFeedbackCancelled>();
}

void RateUsFeedbackWindow::OnSubmitted(int descriptionLength) {
  Base::OnSubmitted(descriptionLength);
  signalBus_->Fire<RateUsFeedbackSubmitted>();
  ClearAll();
  // Unlike the one after a high rating, this thank-you window gets no review request.
  UiBuilder().CreateWindow<ThankYouWindow>(Corvath::Ui::UiRootType::Local);
  Close();
}

void RateUsFeedbackOpener::OpenFeedbackWindow(std::int32_t level) {
  auto options = std::make_shared<MordaneSupportWindowOptions>();
  options->Level = level;
  uiBuilder_->CreateWindow<RateUsFeedbackWindow>(Corvath::Ui::UiRootType::Local, std::move(options));
}

}  // namespace Game
