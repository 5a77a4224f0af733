#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "framework/Scripts/Flow/LockableCommand.h"

namespace Game::Gdpr {

// Opens the game's own consent window. The window needs the window framework, which is bound apart: its
// opener is the one seam between this module and the windows.
class IGdprWindowOpener {
 public:
  virtual ~IGdprWindowOpener() = default;
  virtual void OpenGdprWindow() = 0;
};

class ShowGdprWindowCommand final : public Corvath::Commands::LockableCommand {
 public:
  using Inject = engine::Constructor<std::shared_ptr<IGdprWindowOpener>>;
  explicit ShowGdprWindowCommand(std::shared_ptr<IGdprWindowOpener> opener) : opener_(std::move(opener)) {}

 protected:
  void Perform() override { opener_->OpenGdprWindow(); }

 private:
  std::shared_ptr<IGdprWindowOpener> opener_;
};

}  // namespace Game::Gdpr
