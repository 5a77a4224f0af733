#pragma once

#include <memory>
#include <utility>

#include "engine/resources/ResourceStore.h"
#include "engine/signals/SignalBus.h"
#include "framework/Currencies/MoneyFactory.h"
#include "framework/Shared/Wallet/StrangeAccountFactory.h"
#include "framework/Shared/Wallet/Wallet.h"
#include "framework/Shared/Wallet/testing/TestCoin.h"
#include "framework/configs/Parser.h"
#include "framework/saves/SaveablesRegistry.h"
#include "framework/saves/testing/SaveTestRecords.h"

namespace Corvath::Wallet::testing {

// The configuration as the configuration system reads the packaged default text.
inline std::shared_ptr<WalletConfig> DefaultConfig() {
  auto config = std::make_shared<WalletConfig>();
  const engine::ResourceStore resources(engine::ResourceStore::PackagedRoot());
  config->Defaults = Configs::Parser().ParseJson<WalletDefaults>(resources.LoadText("Configs/wallet_defaults"));
  return config;
}

class CountingScheduler final : public Saves::ISaveScheduler {
 public:
  void ScheduleSave() override { ++requests; }
  int requests = 0;
};

// Saveable services outside a save system: save requests are only counted.
inline std::shared_ptr<Saves::SaveableServices> DetachedServices(std::shared_ptr<CountingScheduler> scheduler) {
  auto services = std::make_shared<Saves::SaveableServices>();
  services->scheduler = std::move(scheduler);
  services->registry = std::make_shared<Saves::SaveablesRegistry>();
  services->clock = std::make_shared<Saves::testing::ManualUtcClock>();
  return services;
}

// What a wallet needs besides its saves: the signal bus with the wallet's signals and a money factory with
// the test currencies.
struct WalletParts {
  std::shared_ptr<engine::SignalBus> signals = std::make_shared<engine::SignalBus>();
  std::shared_ptr<Currencies::MoneyFactory> money = std::make_shared<Currencies::MoneyFactory>();

  WalletParts() {
    signals->DeclareSignal<TransactionCompleted>();
    signals->DeclareSignal<UpdateCoins>();
    money->Register<TestCoin>();
    money->Register<TestGem>();
  }
  std::shared_ptr<Wallet> Make(std::shared_ptr<Saves::SaveableServices> saves,
                               std::shared_ptr<WalletConfig> config = DefaultConfig()) {
    return std::make_shared<Wallet>(std::move(saves), std::make_shared<StrangeAccountFactory>(signals, money),
                                    std::move(config), money);
  }
};

}  // namespace Corvath::Wallet::testing
