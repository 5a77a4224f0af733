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
#include "framework/saves/testing/DetachedSaveServices.h"

namespace Corvath::Wallet::testing {

// The configuration as the configuration system reads the packaged default text.
inline std::shared_ptr<WalletConfig> DefaultConfig() {
  auto config = std::make_shared<WalletConfig>();
  const engine::ResourceStore resources(engine::ResourceStore::PackagedRoot());
  config->Defaults = Configs::Parser().ParseJson<WalletDefaults>(resources.LoadText("Configs/wallet_defaults"));
  return config;
}

using Saves::testing::CountingScheduler;
using Saves::testing::DetachedServices;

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
