#pragma once

#include <memory>

#include "framework/Game/Flow/Splash.h"
#include "framework/Scripts/Flow/Command.h"
#include "framework/Shared/Ui/UiBuilder.h"

// The steps that follow a failed version check.
namespace Game::Flow::Commands {

// Opens the update window on the global root unless one is open.
class OpenUpdateAvailableWindowCommand final : public Corvath::Commands::Command {
 public:
  void Inject(std::shared_ptr<Corvath::Ui::UiBuilder> builder) { builder_ = std::move(builder); }
  engine::Task<void> Execute() override;

 private:
  std::shared_ptr<Corvath::Ui::UiBuilder> builder_;
};

// Deactivates the loading-text animation among the children of the splash's view; fails without it.
class HideLoadingTextOnSplashCommand final : public Corvath::Commands::Command {
 public:
  void Inject(std::shared_ptr<ISplash> splash) { splash_ = std::move(splash); }
  engine::Task<void> Execute() override;

 private:
  std::shared_ptr<ISplash> splash_;
};

}  // namespace Game::Flow::Commands
