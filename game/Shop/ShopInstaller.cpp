/*
 * Wires the shop into the game's container and signal bus. InstallBindings registers the component
 * types of the shop's templates, declares the shop's signals, binds the services and settings, and
 * last ties signals to commands. At run time a fired signal leads to its commands, which work on
 * the services bound here. Signals have to be declared before commands are bound to them, except
 * where the binding says WhenDeclared.
 */
#include "game/Shop/ShopInstaller.h"

#include "framework/Game/Flow/StartupSignals.h"
#include "framework/Scripts/Flow/BinderExtensions.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "framework/saves/ISaveable.h"
#include "game/Shared/Challenges/ChallengeSignals.h"
#include "game/Shared/EmptyModuleInitializer.h"
#include "game/Shared/LevelFlow/WindowCommands.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/TimeAttackSignals.h"
#include "game/Shop/BottleSkinGift/BottleSkinGiftProgressTracker.h"
#include "game/Shop/Flow/PrepareShopCommand.h"
#include "game/Shop/Flow/SetupShopCommands.h"
#include "game/Shop/Flow/ShopUnlockChecks.h"
#include "game/Shop/Flow/TryOpenClaimGiftedShopItemWindowCommand.h"
#include "game/Shop/Flow/UpdateLevelSkinsCommand.h"
#include "game/Shop/Gifts/ShopGiftProviders.h"
#include "game/Shop/Gifts/ShopGiftTemplateTypes.h"
#include "game/Shop/Logic/ItemPurchaseDataProvider.h"
#include "game/Shop/Logic/Shop.h"
#include "game/Shop/Logic/ShopGroupProvider.h"
#include "game/Shop/Logic/ShopSignals.h"
#include "game/Shop/Settings/ShopIconSettings.h"
#include "game/Shop/Settings/ShopSkinSettings.h"
#include "game/Shop/Settings/ShopViewSettings.h"
#include "game/Shop/Views/ShopTemplateTypes.h"
#include "game/Shop/Views/ShopWindow.h"

namespace Game::Shop {

// The module needs no initializer work of its own: its start-up runs through the InitializeHome
// commands and the services bound as IInitializable.
std::shared_ptr<Corvath::Core::Modules::IModuleInitializer> ShopInstaller::ModuleInitializer() {
  return std::make_shared<EmptyModuleInitializer>();
}

void ShopInstaller::InstallBindings() {
  RegisterShopTemplateTypes(*Container().Resolve<engine::ComponentRegistry>());
  RegisterShopButtonTypes(*Container().Resolve<engine::ComponentRegistry>());
  RegisterShopGiftTemplateTypes(*Container().Resolve<engine::ComponentRegistry>());
  // Must come before the signal bindings below, because OpenShopWindow, OpenClaimGiftWindow and
  // ShopItemUpdated are declared in it and bound to commands here.
  DeclareSignals();
  BindServices();
  BindSkinSettings();
  // PrepareShopCommand heads the list, ahead of the checks and the claim and buy setup, so a
  // command that needs a prepared shop belongs after it.
  BindSignalToCommand<Flow::InitializeHome>()
      .To<PrepareShopCommand>()
      .To<OnStartStrongCheckUpdateOpenedToBuyShopItemsCommand>()
      .To<OnStartCheckUpdateBoughtShopItemsFromConfigsCommand>()
      .To<SetupClaimBoughtItemCommand>()
      .To<SetupBuyShopItemCommand>();
  // The unlock and bought checks are listed ahead of the window's wrapper; keep them there, so
  // that the window is created after the items are brought up to date.
  BindSignalToCommand<OpenShopWindow>()
      .To<StrongCheckUpdateOpenedToBuyShopItemsCommand>()
      .To<CheckUpdateBoughtShopItemsFromConfigsCommand>()
      .To<GlobalWindowCreationWrapper<ShopWindow>>();
  BindSignalToCommand<OpenClaimGiftWindow>().To<TryOpenClaimGiftedShopItemWindowCommand>();
  BindSignalToCommand<LevelReadyToStart>().To<UpdateLevelSkinsCommand>();
  // A restart gets the same command as a fresh level, so both ways into a level go through one
  // skin update.
  BindSignalToCommand<LevelRestarted>().To<UpdateLevelSkinsCommand>();
  // The challenges and the time attack install later and declare their signals themselves.
  BindSignalToCommand<ChallengeCompleting>()
      .WhenDeclared()
      .To<SimpleCheckUpdateOpenedToBuyShopItemsCommand>()
      .To<CheckUpdateBoughtShopItemsFromConfigsCommand>();
  BindSignalToCommand<TimeAttackLevelCompleting>()
      .WhenDeclared()
      .To<SimpleCheckUpdateOpenedToBuyShopItemsCommand>()
      .To<CheckUpdateBoughtShopItemsFromConfigsCommand>();
  // The same two checks as for challenges and the time attack; a change to what finishing a level
  // does to the shop has to be made in all three places.
  BindSignalToCommand<LevelCompleting>()
      .To<SimpleCheckUpdateOpenedToBuyShopItemsCommand>()
      .To<CheckUpdateBoughtShopItemsFromConfigsCommand>();
  // Saving hangs on this signal: code that changes an item has to fire ShopItemUpdated for
  // UpdateShopSavesCommand to run.
  BindSignalToCommand<ShopItemUpdated>().To<UpdateShopSavesCommand>();
}

// The shop window, gifts and tutorials that fire or follow most of these come later; until then nobody
// needs to listen.
void ShopInstaller::DeclareSignals() const {
  DeclareSignal<OpenShopWindow>().OptionalSubscriber();
  DeclareSignal<OpenClaimGiftWindow>().OptionalSubscriber();
  DeclareSignal<OpenReceivedItemPreviewWindow>().OptionalSubscriber();
  DeclareSignal<ShopOpened>().OptionalSubscriber();
  DeclareSignal<ShopClosed>().OptionalSubscriber();
  DeclareSignal<TryBuyShopItem>().OptionalSubscriber();
  DeclareSignal<ShopItemUnlocked>().OptionalSubscriber();
  DeclareSignal<ShopItemBought>().OptionalSubscriber();
  DeclareSignal<ShopItemFailedToBuy>().OptionalSubscriber();
  DeclareSignal<GroupTabSwitched>().OptionalSubscriber();
  DeclareSignal<ShopItemUpdated>().OptionalSubscriber();
  DeclareSignal<ShopItemSelected>().OptionalSubscriber();
  DeclareSignal<ShopItemApplied>().OptionalSubscriber();
  DeclareSignal<GetMoreShopCoins>().OptionalSubscriber();
  DeclareSignal<ShopTutorial>().OptionalSubscriber();
  DeclareSignal<ShowClaimedGift>().OptionalSubscriber();
}

void ShopInstaller::BindServices() const {
  engine::DiContainer& container = Container();
  container.Bind<IShop>().To<Shop>().AsSingle();
  container.Bind<IItemPurchaseDataProvider>().To<ItemPurchaseDataProvider>().AsSingle();
  // MoneyItemBuyer, AdItemBuyer and DefaultItemBuyer are each bound under their own type and under
  // IItemBuyer. AsSingle keeps one instance behind both, so any state in a buyer is shared by
  // everyone who resolves it.
  container.BindInterfacesAndSelfTo<MoneyItemBuyer, IItemBuyer>().AsSingle();
  // The advertiser is optional: without one no ad is ever ready.
  container.Bind<AdItemBuyer, IItemBuyer>()
      .FromMethod([](engine::DiContainer& owner) {
        // TryResolve is why this binding needs a method of its own: a plain Resolve would demand
        // an IAdvertiser, while this way the buyer is also built in a game without ads.
        return std::make_shared<AdItemBuyer>(owner.TryResolve<Corvath::Ads::IAdvertiser>());
      })
      .AsSingle();
  container.BindInterfacesAndSelfTo<DefaultItemBuyer, IItemBuyer>().AsSingle();
  container.Bind<GroupViewFactory>().AsSingle();
  container.Bind<TabViewFactory>().AsSingle();
  container.Bind<ItemViewFactory>().AsSingle();
  container.Bind<ItemPreviewFactory>().AsSingle();
  container.Bind<ItemFactory>().AsSingle();
  // NonLazy has the provider created even if nothing asks for it, so its IInitializable start is
  // not left to chance. It is bound to its interfaces only, so users must ask for
  // IShopGroupProvider and not for the class.
  container.BindInterfacesTo<ShopGroupProvider, IShopGroupProvider, engine::IInitializable>().AsSingle().NonLazy();
  // The ISaveable binding offers the saver to the save system, and its own type stays resolvable
  // for the shop's code.
  container.BindInterfacesAndSelfTo<ShopSaver, Corvath::Saves::ISaveable, engine::IInitializable>().AsSingle().NonLazy();
  // The gift boxes reach the box provider through the shell's IShopBoxGiftProvider.
  container.BindInterfacesAndSelfTo<ShopBoxGiftProvider, engine::IInitializable>().AsSingle().NonLazy();
  container.BindInterfacesTo<ShopRouletteGiftProvider, IShopRouletteGiftProvider, engine::IInitializable>()
      .AsSingle()
      .NonLazy();
  container.BindInterfacesAndSelfTo<BottleSkinGiftProgressTracker, IBottleSkinGiftProgress, engine::IInitializable>()
      .AsSingle()
      .NonLazy();
  // The gift progress has a saver separate from ShopSaver, bound in the same way, so the two are
  // registered as independent saveables.
  container.BindInterfacesAndSelfTo<BottleSkinGiftSaver, Corvath::Saves::ISaveable, engine::IInitializable>()
      .AsSingle()
      .NonLazy();
  container.Bind<ShopFlowSubscriptions>().AsSingle();
}

// The looks of the five skin groups, which the providers of the places that show them read, the items'
// icons, and the shop window's templates and texts.
void ShopInstaller::BindSkinSettings() const {
  using Corvath::Commands::BinderExtensions;
  // All eight settings come from one folder and the type alone tells them apart. A new settings
  // type needs its asset in that folder and a line here before anything can resolve it.
  BinderExtensions::FromResourceSettings<ShopIconSettings>(Container(), kSettingsFolder);
  BinderExtensions::FromResourceSettings<ShopTemplateSettings>(Container(), kSettingsFolder);
  BinderExtensions::FromResourceSettings<ShopBackgroundsSettings>(Container(), kSettingsFolder);
  BinderExtensions::FromResourceSettings<ShopShapesBlocksSettings>(Container(), kSettingsFolder);
  BinderExtensions::FromResourceSettings<ShopSortBottlesSettings>(Container(), kSettingsFolder);
  BinderExtensions::FromResourceSettings<ShopSortBottleCapsSettings>(Container(), kSettingsFolder);
  BinderExtensions::FromResourceSettings<ShopSortCubesSettings>(Container(), kSettingsFolder);
  BinderExtensions::FromResourceSettings<ShopGeneralSettings>(Container(), kSettingsFolder);
}

}  // namespace Game::Shop

// Stands outside the namespace, hence the full name. This registration is what gets the installer
// run; no other code here calls it.
MORDANE_AUTO_INSTALLED_MODULE(Game::Shop::ShopInstaller, 160)
