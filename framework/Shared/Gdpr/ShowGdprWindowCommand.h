/*
 * Creates the consent window when InGameConsentFlowStarting or ShowGDRPWindow fires, as
 * GdprInstaller binds both to it.
 */
#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "framework/Scripts/Flow/LockableCommand.h"
#include "framework/Shared/Gdpr/GdprWindow.h"
#include "framework/Shared/Ui/UiBuilder.h"

namespace Game::Gdpr {

// Opens the game's own consent window on the global root.
class ShowGdprWindowCommand final : public Corvath::Commands::LockableCommand {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Ui::UiBuilder>>;
  explicit ShowGdprWindowCommand(std::shared_ptr<Corvath::Ui::UiBuilder> builder) : builder_(std::move(builder)) {}

 protected:
  // Does not call Lock, so it does not wait for the player's answer; the window reports that
  // itself by firing ConsentFlowCompleted.
  void Perform() override { builder_->CreateWindow<GdprWindow>(Corvath::Ui::UiRootType::Global); }

 private:
  std::shared_ptr<Corvath::Ui::UiBuilder> builder_;
};

}  // namespace Game::Gdpr
