/*
 * Both calls go through one shared builder. The completed window has two types, picked by a flag,
 * and every call asks for a new one, whereas the progress window is looked up first and created
 * only when none is found.
 */
#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "game/Shared/Challenges/IChallengeWindows.h"
#include "game/TimeAttack/Views/TimeAttackCompletedWindow.h"
#include "game/TimeAttack/Views/TimeAttackProgressWindow.h"

namespace Game {

// Opens the time attack's completed and heads-up windows in the Local root.
class TimeAttackWindows final : public ITimeAttackWindows {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Ui::UiBuilder>>;
  explicit TimeAttackWindows(std::shared_ptr<Corvath::Ui::UiBuilder> builder) : builder_(std::move(builder)) {}

  Corvath::Ui::Window& OpenCompletedWindow(bool withMrec) override {
    using Corvath::Ui::UiRootType;
    if (withMrec) return builder_->CreateWindow<TimeAttackCompletedWindowMrec>(UiRootType::Local);
    return builder_->CreateWindow<TimeAttackCompletedWindow>(UiRootType::Local);
  }

  void OpenProgressWindow() override {
    // A repeated call finds the open window and does nothing, so a second heads-up window never
    // stacks on the first.
    if (builder_->FindWindow<TimeAttackProgressWindow>() == nullptr) {
      builder_->CreateWindow<TimeAttackProgressWindow>(Corvath::Ui::UiRootType::Local);
    }
  }

 private:
  std::shared_ptr<Corvath::Ui::UiBuilder> builder_;
};

}  // namespace Game
