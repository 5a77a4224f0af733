#pragma once

#include <memory>

#include "framework/Scripts/Flow/Command.h"
#include "game/Shared/GlobalDateTime/IGlobalDateTimeProvider.h"

namespace Game {

// Asks for the network time once, so that fetching it starts with the home screen.
class GetGlobalDateTimeAtGameStartCommand final : public Corvath::Commands::Command {
 public:
  void Inject(std::shared_ptr<IGlobalDateTimeProvider> provider) { provider_ = std::move(provider); }
  engine::Task<void> Execute() override {
    provider_->TryGetCurrentGlobalDateTime();
    co_return;
  }

 private:
  std::shared_ptr<IGlobalDateTimeProvider> provider_;
};

}  // namespace Game
