#pragma once

#include "framework/Scripts/Modules/ModuleInstaller.h"

namespace Corvath::Wallet {

// The wallet module: the wallet, its accounts, the backpack, the process-wide money factory, and the wallet's
// view types and icon set.
class WalletInstaller final : public Core::Modules::ModuleInstaller {
 public:
  void InstallBindings() override;
  std::string Name() const override { return "Corvath.Wallet"; }
};

}  // namespace Corvath::Wallet
