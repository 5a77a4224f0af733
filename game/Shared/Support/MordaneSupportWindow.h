#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/ScreenCapture.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Image.h"
#include "framework/Scripts/Context/Provider.h"
#include "framework/Shared/Reporting/BugReporter.h"
#include "framework/Shared/Reporting/IWindowOptionsProvider.h"
#include "framework/Shared/Reporting/SupportWindow.h"
#include "game/Shared/ILevelProvider.h"
#include "game/Shared/Statistics/LevelTimeProvider.h"

namespace Game {

struct MordaneSupportWindowOptions final : Corvath::Ui::IWindowOptions {
  std::int32_t Level = 0;
};

// The support window's options for the level the player is on now.
class MordaneSupportWindowOptionsProvider final : public VelloricGames::Reporting::IWindowOptionsProvider {
 public:
  using Inject = engine::Constructor<std::shared_ptr<ILevelProvider>>;
  explicit MordaneSupportWindowOptionsProvider(std::shared_ptr<ILevelProvider> levels) : levels_(std::move(levels)) {}
  std::shared_ptr<Corvath::Ui::IWindowOptions> Options() override;

 private:
  std::shared_ptr<ILevelProvider> levels_;
};

// The bug report form: the screenshot taken as the pause window opened, the player's message, send and
// cancel. Sending or cancelling gives the game back to the player; "SupportMessage" tells how it ended.
class MordaneSupportWindow final
    : public VelloricGames::Reporting::SupportWindow<MordaneSupportWindowOptions, VelloricGames::Reporting::BugReporter> {
 public:
  void Inject(std::shared_ptr<VelloricGames::Reporting::BugReporter> reporter,
              std::shared_ptr<Corvath::Ui::UiBuilder> uiBuilder, std::shared_ptr<engine::SignalBus> signalBus,
              std::shared_ptr<Corvath::Core::IProvider<LevelTimeProvider>> levelTime,
              std::shared_ptr<engine::ScreenCapture> screen);
  void SetThumbnailViewer(engine::Image* viewer) { thumbnailViewer_ = engine::MakeWeak(viewer); }
  // The sprite the screenshot shows as, one per window.
  const std::string& ThumbnailSprite() const { return spriteName_; }

  void Submit() override;
  void Cancel() override;

 protected:
  void Start() override;
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  using Base = VelloricGames::Reporting::SupportWindow<MordaneSupportWindowOptions, VelloricGames::Reporting::BugReporter>;

  void ShowScreenshot(const std::shared_ptr<const engine::RgbImage>& image);
  void DestroyScreenshot();
  void Resume();
  void ReportOutcome(bool submitted, bool successful);
  void StopFollowingOutcome();
  bool HasMessage() const { return !DescriptionText().empty(); }

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<Corvath::Core::IProvider<LevelTimeProvider>> levelTime_;
  std::shared_ptr<engine::ScreenCapture> screen_;
  engine::WeakRef<engine::Image> thumbnailViewer_;
  std::string spriteName_;
  VelloricGames::Reporting::IUserReporter::Event<int>::Id submittedId_ = 0;
  VelloricGames::Reporting::IUserReporter::Event<int>::Id errorId_ = 0;
  VelloricGames::Reporting::IUserReporter::Event<std::shared_ptr<const engine::RgbImage>>::Id screenshotId_ = 0;
  bool followingOutcome_ = false;
};

// The pause window's Support button: opens the support window on the Global root, then closes the pause
// window.
class OpenSupportButton final : public VelloricGames::Reporting::SupportButton<MordaneSupportWindowOptionsProvider> {
 protected:
  void OpenSupportWindow(std::shared_ptr<Corvath::Ui::IWindowOptions> windowOptions) override;
};

}  // namespace Game
