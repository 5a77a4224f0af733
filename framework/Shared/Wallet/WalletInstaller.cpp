/*
 * Wires the wallet module into the container: signals first, then services, then the registrations
 * of view types and icons. The last two are made at once on objects resolved from the container,
 * so the component registry and resource store must be obtainable by the time this runs.
 */
#include "framework/Shared/Wallet/WalletInstaller.h"

#include <memory>

#include "engine/resources/ResourceStore.h"
#include "engine/templates/ComponentRegistry.h"
#include "framework/Currencies/MoneyFactory.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "framework/Shared/Ui/Icons.h"
#include "framework/Shared/Wallet/Backpack.h"
#include "framework/Shared/Wallet/StrangeAccountFactory.h"
#include "framework/Shared/Wallet/Wallet.h"
#include "framework/Shared/Wallet/WalletIcons.h"
#include "framework/Shared/Wallet/WalletViewTypes.h"
#include "framework/configs/AutoConfigurableRegistry.h"

namespace Corvath::Wallet {

void WalletInstaller::InstallBindings() {
  DeclareSignal<TransactionCompleted>();
  DeclareSignal<UpdateCoins>();
  // NonLazy has the wallet built without waiting for a class that asks for it, which lets it take
  // part in loading and saving.
  Container().BindInterfacesAndSelfTo<Wallet, IWallet, Saves::ISaveable, engine::IInitializable>().AsSingle().NonLazy();
  Container().Bind<IBackpack>().To<Backpack>().AsSingle();
  Container().Bind<IAccountFactory>().To<StrangeAccountFactory>().AsSingle();
  // One instance serves both the container and the static MoneyExt, so both know the same
  // currencies.
  auto money = std::make_shared<Currencies::MoneyFactory>();
  Container().Bind<Currencies::MoneyFactory>().FromInstance(money);
  Currencies::MoneyExt::SetFactory(money);
  WalletViewTypes::Register(*Container().Resolve<engine::ComponentRegistry>());
  Ui::Icons::Register<WalletIcons>(*Container().Resolve<engine::ResourceStore>());
}

}  // namespace Corvath::Wallet

MORDANE_AUTO_INSTALLED_MODULE(Corvath::Wallet::WalletInstaller, 310)
MORDANE_AUTO_CONFIGURABLE(WalletConfig, Corvath::Wallet::WalletConfig)
