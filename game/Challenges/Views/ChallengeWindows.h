#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "game/Shared/Challenges/IChallengeWindows.h"

namespace Game {

// Opens the challenge windows in the Local root for the level loop.
class ChallengeWindows final : public IChallengeWindows {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Ui::UiBuilder>>;
  explicit ChallengeWindows(std::shared_ptr<Corvath::Ui::UiBuilder> builder) : builder_(std::move(builder)) {}

  Corvath::Ui::Window& OpenCompletedWindow(bool withMrec) override;
  void OpenProgressWindow() override;
  void OpenPauseWindow() override;

 private:
  std::shared_ptr<Corvath::Ui::UiBuilder> builder_;
};

}  // namespace Game
