#pragma once

#include <memory>

#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Flow/LockableCommand.h"

namespace Game {

// Asks for a page of the home carousel: on the next CarouselOpened the carousel that fired it switches to
// page WindowsId(). The step never holds its sequence.
class SwitchToCarouselWindowCommand : public Corvath::Commands::LockableCommand {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus) { signalBus_ = std::move(signalBus); }
  virtual int WindowsId() const = 0;

 protected:
  void Perform() override;

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
};

class SwitchToChallengesWindowCommand final : public SwitchToCarouselWindowCommand {
 public:
  int WindowsId() const override { return 0; }
};

class SwitchToJigsawGalleryWindowCommand final : public SwitchToCarouselWindowCommand {
 public:
  int WindowsId() const override { return 1; }
};

class SwitchToHomeWindowCommand final : public SwitchToCarouselWindowCommand {
 public:
  int WindowsId() const override { return 2; }
};

}  // namespace Game
