#pragma once

#include "framework/Scripts/Modules/ModuleInstaller.h"

namespace Corvath::Wallet {

// The wallet module: the wallet, its accounts, the backpack and the process-wide money factory.
class WalletInstaller final : public Core::Modules::ModuleInstaller {
 public:
  void InstallBindings() override;
  std::string Name() const override { return "Corvath.Wallet"; }
};

}  // namespace Corvath::Wallet
