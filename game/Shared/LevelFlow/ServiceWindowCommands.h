#pragma once

#include <memory>
#include <vector>

#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Flow/Command.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "game/Shared/Connection/PrivateDnsChecker.h"
#include "game/Shared/LevelFlow/WindowCommands.h"

// The commands that open the service windows.
namespace Game {

// The not-enough-coins window on the Global root, with its forced background.
class OpenGetMoreCoinsWindow final : public WindowCommand {
 protected:
  void Perform() override;
};

// Opens a warning over everything unless an overlay warning is up already: one at a time, the first stays.
class TryShowOverlayWarningWindow : public Corvath::Commands::Command {
 public:
  void Inject(std::shared_ptr<Corvath::Ui::UiBuilder> builder, std::shared_ptr<engine::SignalBus> signalBus) {
    builder_ = std::move(builder);
    signalBus_ = std::move(signalBus);
  }
  engine::Task<void> Execute() override;

 protected:
  // Whether an open window is one of the overlay warnings (by its exact class).
  virtual bool IsOverlayWarning(const Corvath::Ui::Window& window) const;
  virtual bool IsCustomConditionsPassed() = 0;
  virtual void CreateTargetWindow() = 0;

  // Creates T on the Global root as the last of its siblings, so that it draws over every other window.
  template <class T>
  void CreateOnTop() {
    builder_->CreateWindow<T>(Corvath::Ui::UiRootType::Global).GetTransform().SetAsLastSibling();
  }
  engine::SignalBus& Signals() const { return *signalBus_; }

 private:
  std::shared_ptr<Corvath::Ui::UiBuilder> builder_;
  std::shared_ptr<engine::SignalBus> signalBus_;
};

class TryShowPrivateDnsWarningWindowCommand final : public TryShowOverlayWarningWindow {
 protected:
  bool IsCustomConditionsPassed() override { return true; }
  void CreateTargetWindow() override;
};

// An ad-error warning waits while the device's private DNS is the cause: its own warning comes first.
// Without the checker (its module not installed) nothing stands in the way.
class AdsErrorWarningCommand : public TryShowOverlayWarningWindow {
 public:
  void Inject(std::shared_ptr<Corvath::Ui::UiBuilder> builder, std::shared_ptr<engine::SignalBus> signalBus,
              std::vector<std::shared_ptr<PrivateDnsChecker>> checkers) {
    TryShowOverlayWarningWindow::Inject(std::move(builder), std::move(signalBus));
    checker_ = checkers.empty() ? nullptr : checkers.front();
  }

 protected:
  bool IsCustomConditionsPassed() override { return !checker_ || !checker_->HasPlayerPrivateDnsFromList(); }

 private:
  std::shared_ptr<PrivateDnsChecker> checker_;
};

class TryShowAdsErrorCodeWarningWindowCommand final : public AdsErrorWarningCommand {
 protected:
  void CreateTargetWindow() override;
};

class TryShowAdsErrorMessageWarningWindowCommand final : public AdsErrorWarningCommand {
 protected:
  void CreateTargetWindow() override;
};

}  // namespace Game
