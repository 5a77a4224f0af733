/*
 * Runs the bug report form from opening to outcome. Start creates the report and shows a
 * screenshot that is already there, while a later one comes through the reporter's event. Submit
 * and Cancel both call Resume, which drops the screenshot and lets input, game and level clock go
 * on. Cancel fires SupportMessage at once; Submit leaves that to the reporter's success or error
 * event.
 */
#include "game/Shared/Support/MordaneSupportWindow.h"

#include "game/Shared/ShellSignals.h"

namespace Game {
namespace {

// Shared by all windows and raised for each new name, so two windows get different sprites, such
// as SupportScreenshot1 and SupportScreenshot2.
std::uint64_t nextScreenshotSprite = 1;

}  // namespace

std::shared_ptr<Corvath::Ui::IWindowOptions> MordaneSupportWindowOptionsProvider::Options() {
  auto options = std::make_shared<MordaneSupportWindowOptions>();
  options->Level = levels_->CurrentLevelNumber();
  return options;
}

void MordaneSupportWindow::Inject(std::shared_ptr<VelloricGames::Reporting::BugReporter> reporter,
                                  std::shared_ptr<Corvath::Ui::UiBuilder> uiBuilder,
                                  std::shared_ptr<engine::SignalBus> signalBus,
                                  std::shared_ptr<Corvath::Core::IProvider<LevelTimeProvider>> levelTime,
                                  std::shared_ptr<engine::ScreenCapture> screen) {
  Base::Inject(std::move(reporter), std::move(uiBuilder));
  signalBus_ = std::move(signalBus);
  levelTime_ = std::move(levelTime);
  screen_ = std::move(screen);
}

void MordaneSupportWindow::Start() {
  Base::Start();
  if (!signalBus_) return;  // built without the game's services, as the layout check builds it
  // A window opened without options reports level 0.
  Reporter().Create(Options() ? Options()->Level : 0);
  if (const auto& thumbnail = Reporter().Thumbnail()) {
    ShowScreenshot(thumbnail);
    OnReportReadyToSend();
  }
}

void MordaneSupportWindow::Subscribe() {
  Base::Subscribe();
  screenshotId_ = Reporter().OnScreenshotTaken.Add([this](std::shared_ptr<const engine::RgbImage> image) { ShowScreenshot(image); });
}

void MordaneSupportWindow::Unsubscribe() {
  Base::Unsubscribe();
  Reporter().OnScreenshotTaken.Remove(screenshotId_);
  // A window unsubscribed before the reporter answers fires no SupportMessage for that submit.
  StopFollowingOutcome();
  DestroyScreenshot();
}

// A sprite cut from the whole image, shown with its aspect kept.
void MordaneSupportWindow::ShowScreenshot(const std::shared_ptr<const engine::RgbImage>& image) {
  engine::Image* viewer = thumbnailViewer_.Get();
  // The viewer is held weakly and may be gone; leaving here also uses up no sprite number.
  if (viewer == nullptr || image == nullptr || !screen_) return;
  // The name is chosen at the first screenshot and kept, so a later one goes under the same name.
  if (spriteName_.empty()) spriteName_ = "SupportScreenshot" + std::to_string(nextScreenshotSprite++);
  auto texture = std::make_shared<const engine::FrameBuffer>(image->ToFrameBuffer());
  screen_->AddSprite(engine::Sprite{.name = spriteName_,
                                    .texture = texture,
                                    .region = {0, 0, image->width, image->height},
                                    .borders = {},
                                    .uniformColor = std::nullopt});
  viewer->SetSprite(spriteName_);
  viewer->SetPreserveAspect(true);
}

// The big texture goes; the name keeps a one-pixel stand-in.
void MordaneSupportWindow::DestroyScreenshot() {
  // An empty name means no screenshot was shown. Both Resume and Unsubscribe come here; a second
  // call just puts the single pixel in again.
  if (spriteName_.empty() || !screen_) return;
  if (engine::Image* viewer = thumbnailViewer_.Get()) viewer->SetSprite("");
  screen_->AddSprite(engine::Sprite{.name = spriteName_,
                                    .texture = std::make_shared<const engine::FrameBuffer>(1, 1),
                                    .region = {0, 0, 1, 1},
                                    .borders = {},
                                    .uniformColor = std::nullopt});
}

void MordaneSupportWindow::Submit() {
  // A repeated Submit must not add a second pair of listeners: one outcome would then fire two
  // messages, and the first ids would be lost.
  if (!followingOutcome_) {
    submittedId_ = Reporter().OnSubmitted.Add([this](int) { ReportOutcome(true, true); });
    errorId_ = Reporter().OnErrorOccured.Add([this](int) { ReportOutcome(true, false); });
    followingOutcome_ = true;
  }
  Resume();
  Base::Submit();
}

void MordaneSupportWindow::Cancel() {
  signalBus_->Fire(SupportMessage{.IsSubmitted = false, .IsReportSentSuccessful = false, .HasMessage = HasMessage()});
  Resume();
  Base::Cancel();
}

void MordaneSupportWindow::ReportOutcome(bool submitted, bool successful) {
  // HasMessage is read when the outcome arrives, not when the player pressed send.
  signalBus_->Fire(SupportMessage{.IsSubmitted = submitted, .IsReportSentSuccessful = successful, .HasMessage = HasMessage()});
  // Whichever event comes first removes both listeners, so one submit gives one message; a later
  // Submit adds them again.
  StopFollowingOutcome();
}

void MordaneSupportWindow::StopFollowingOutcome() {
  // The flag makes this harmless to call twice, from ReportOutcome and then from Unsubscribe.
  if (!followingOutcome_) return;
  Reporter().OnSubmitted.Remove(submittedId_);
  Reporter().OnErrorOccured.Remove(errorId_);
  followingOutcome_ = false;
}

void MordaneSupportWindow::Resume() {
  DestroyScreenshot();
  signalBus_->Fire<ResumeInput>();
  signalBus_->Fire<ResumeGame>();
  // Without a provider or a current clock, only the signals are fired.
  if (LevelTimeProvider* clock = levelTime_ ? levelTime_->Instance() : nullptr) clock->SetIsPaused(false);
}

void OpenSupportButton::OpenSupportWindow(std::shared_ptr<Corvath::Ui::IWindowOptions> windowOptions) {
  UiBuilder().CreateWindow<MordaneSupportWindow>(Corvath::Ui::UiRootType::Global, std::move(windowOptions));
  // The options have been moved into the new window, so the base call gets null.
  SupportButton::OpenSupportWindow(nullptr);
}

}  // namespace Game
