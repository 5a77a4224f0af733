/*
 * Wires the store purchases into the dependency container and the signal bus. InstallBindings
 * works through the signals, the services, the signal-to-command rows, the ladder and the bundles,
 * then hands window templates to a component registry if the container has one. The services are
 * single shared instances, and those marked NonLazy are created without waiting for a class to ask
 * for them. The ladder and the bundles depend on each other's state, so each reads the other
 * through a small interface: IBundleOffersState one way, IProposalsLadderActivity the other.
 */
#include "game/InAppPurchases/Install/InAppPurchasesInstaller.h"

#include "engine/io/DataFolder.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/resources/ResourceStore.h"
#include "framework/Game/Flow/StartupSignals.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "framework/saves/ISaveable.h"
#include "framework/Scripts/Flow/BinderExtensions.h"
#include "game/InAppPurchases/Bundles/IapBundlesController.h"
#include "game/InAppPurchases/Bundles/OpenBundleButtonPlacementDetector.h"
#include "game/InAppPurchases/Bundles/OpenBundleButtonWindowLevelCreator.h"
#include "game/InAppPurchases/Bundles/Views/BundleTemplateTypes.h"
#include "game/InAppPurchases/Bundles/Views/BundleViews.h"
#include "game/InAppPurchases/IapSignals.h"
#include "game/InAppPurchases/ProposalsLadder/Views/LadderButtonWindows.h"
#include "game/InAppPurchases/ProposalsLadder/Views/LadderTemplateTypes.h"
#include "game/InAppPurchases/ProposalsLadder/Views/OpenProposalsLadderButtonWindowLevelCreator.h"
#include "game/InAppPurchases/ProposalsLadder/Views/ProposalsLadderWindowOpener.h"
#include "game/InAppPurchases/Flow/InAppPurchasesProcessor.h"
#include "game/InAppPurchases/Flow/StoreCommands.h"
#include "game/InAppPurchases/ProposalsLadder/LadderProposalCollection.h"
#include "game/InAppPurchases/ProposalsLadder/ProposalsLadderRewardProvider.h"
#include "game/InAppPurchases/ProposalsLadder/ProposalsLaddersController.h"
#include "game/InAppPurchases/ProposalsLadder/ProposalsLaddersSettings.h"
#include "game/InAppPurchases/Stores/AndroidInAppStore.h"
#include "game/InAppPurchases/Views/NoAdsTemplateTypes.h"
#include "game/InAppPurchases/Views/NoAdsViews.h"
#include "game/InAppPurchases/Views/TryShowNoAdsOfferWindowCommand.h"
#include "game/Shared/Challenges/ChallengeSignals.h"
#include "game/Shared/LevelFlow/WindowCommands.h"
#include "game/Shared/ShellSignals.h"

namespace Game::InAppPurchases {

// The ladder goes before the bundles because BindBundles checks whether IProposalsLadderActivity
// is bound already. DeclareSignals goes first, so IapStoreInitComplete is known by the time
// BindRows ties a command to it.
void InAppPurchasesInstaller::InstallBindings() {
  DeclareSignals();
  BindServices();
  BindRows();
  BindProposalsLadder();
  BindBundles();
  // Without a registry in the container the templates are skipped, and the bindings above still
  // stand.
  if (auto registry = Container().TryResolve<engine::ComponentRegistry>()) {
    RegisterNoAdsTemplates(*registry);
    RegisterBundleTemplates(*registry);
    RegisterLadderTemplates(*registry);
  }
}

// The bundles and the ladder that fire and handle most of these come later; until then nobody needs to
// listen.
void InAppPurchasesInstaller::DeclareSignals() const {
  DeclareSignal<IapSaverInitialized>().OptionalSubscriber();
  DeclareSignal<InAppTransactionSuccessful>().OptionalSubscriber();
  DeclareSignal<InAppTransactionFailed>().OptionalSubscriber();
  // Alone in this list without OptionalSubscriber: BindRows gives it a handler,
  // CheckAdDisablerCommand, in the same install. Removing that row means revisiting this
  // declaration.
  DeclareSignal<IapStoreInitComplete>();
  DeclareSignal<TryToBuyInAppItem>().OptionalSubscriber();
  DeclareSignal<TryToBuyInAppItemSilently>().OptionalSubscriber();
  DeclareSignal<IapBundlesInitialized>().OptionalSubscriber();
  DeclareSignal<ShowBundleOffer>().OptionalSubscriber();
  DeclareSignal<BundleOfferStarted>().OptionalSubscriber();
  DeclareSignal<BundleOfferEnded>().OptionalSubscriber();
  DeclareSignal<BundleWindowClosed>().OptionalSubscriber();
  DeclareSignal<BundleWindowOpened>().OptionalSubscriber();
  DeclareSignal<ProposalsLadderRewardCollected>().OptionalSubscriber();
  DeclareSignal<ProposalsLadderActivated>().OptionalSubscriber();
  DeclareSignal<ProposalsLadderCompleted>().OptionalSubscriber();
  DeclareSignal<ProposalsLadderDeactivated>().OptionalSubscriber();
  DeclareSignal<ShowProposalLadderWindow>().OptionalSubscriber();
  DeclareSignal<ProposalsLadderWindowOpened>().OptionalSubscriber();
  DeclareSignal<ProposalsLadderWindowClosed>().OptionalSubscriber();
  // The challenges module opens its window on it when it is there.
  if (!Signals().IsDeclared<ShowChallengeUnlockedWindow>()) DeclareSignal<ShowChallengeUnlockedWindow>().OptionalSubscriber();
  // The live events open their level-start window on it when they are there.
  if (!Signals().IsDeclared<TryOpenLevelStartEventWindow>()) {
    // IsDeclared sees only what has been declared up to now, so the check covers a module
    // installed earlier, not one installed later.
    DeclareSignal<TryOpenLevelStartEventWindow>().OptionalSubscriber();
  }
}

void InAppPurchasesInstaller::BindServices() const {
  engine::DiContainer& container = Container();
  // The desktop stand-in for the purchase service; its account lies in the data folder unless its settings
  // name another file.
  container.Bind<platform::store::SimulatedStore>()
      .FromMethod([](engine::DiContainer& c) {
        // The lambda runs when the store is resolved, not during the install, so the resource
        // store and the data folder need not be bound yet at this point.
        const auto& resources = *c.Resolve<engine::ResourceStore>();
        return std::make_shared<platform::store::SimulatedStore>(
            platform::store::ProductCatalog::Load(resources), platform::store::SimulatedStoreSettings::Load(resources),
            c.Resolve<engine::DataFolder>()->PathOf(platform::store::SimulatedStoreSettings::DefaultAccountFileName));
      })
      .AsSingle();
  // Both types lead to the same object, so code that asks for the concrete store and code that
  // asks for IIapStore share its state.
  container.BindInterfacesAndSelfTo<AndroidInAppStore, IIapStore>().AsSingle();
  // One record answers under three types: itself, a saveable and an initializable. A second
  // instance would split the purchases between two records.
  container.BindInterfacesAndSelfTo<InAppPurchasesSaver, Corvath::Saves::ISaveable, engine::IInitializable>()
      .AsSingle()
      .NonLazy();
  container.BindInterfacesAndSelfTo<IapItemsProvider, engine::IInitializable>().AsSingle().NonLazy();
  // Bound by its interfaces only, unlike the classes above, so callers have to ask for
  // IPurchaseProcessor and cannot resolve the concrete processor.
  container.BindInterfacesTo<InAppPurchasesProcessor, IPurchaseProcessor, engine::IInitializable>().AsSingle().NonLazy();
  container.BindInterfacesTo<IapItemsFactory, IIapItemsFactory>().AsSingle();
}

// The offer ladder: the controller (which also tells the bundles whether the ladder runs), the reward
// provider, the in-level button's creator, the collection that the window and the store share, and the
// designer's settings.
void InAppPurchasesInstaller::BindProposalsLadder() const {
  engine::DiContainer& container = Container();
  // Binding IProposalsLadderActivity here is what keeps BindBundles from binding NoProposalsLadder
  // in its place.
  container
      .BindInterfacesAndSelfTo<ProposalsLaddersController, IProposalsLaddersController, IProposalsLadderActivity,
                               engine::IInitializable>()
      .AsSingle()
      .NonLazy();
  // The collection does not call this provider but fires ProposalsLadderRewardCollected, so the
  // provider has to exist before the first reward; NonLazy sees to that.
  container.BindInterfacesAndSelfTo<ProposalsLadderRewardProvider, engine::IInitializable>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<OpenProposalsLadderButtonWindowLevelCreator, engine::IInitializable>()
      .AsSingle()
      .NonLazy();
  container.Bind<ILadderButtonWindows>().To<LadderButtonWindows>().AsSingle();
  container.Bind<IProposalsLadderWindowOpener>().To<ProposalsLadderWindowOpener>().AsSingle();
  container.BindInterfacesAndSelfTo<LadderProposalCollection, ILadderProposalCollector>().AsSingle();
  // Its bundle controller is bound only later, in BindBundles. That works because
  // BundleOffersState takes it as a Lazy, which also breaks the circle between the two
  // controllers.
  container.Bind<IBundleOffersState>().To<BundleOffersState>().AsSingle();
  // The ladder window's opener (IProposalsLadderWindowOpener) is bound here; unbound, no window opens.
  Corvath::Commands::BinderExtensions::FromResourceSettings<ProposalsLaddersSettings>(container, "Settings/Iap");
}

// The offer bundles: the controller, the coins of a bundle, the in-level button's placement and creator, then
// the show trackers' collaborators and the designer's settings. A container without the offer ladder answers
// "not active".
void InAppPurchasesInstaller::BindBundles() const {
  engine::DiContainer& container = Container();
  // The same instance stands behind BundleOffersState, so the ladder sees the bundles that this
  // controller has really started.
  container.BindInterfacesAndSelfTo<IapBundlesController, engine::IInitializable>().AsSingle().NonLazy();
  container.Bind<IapBundleCoins>().AsSingle();
  container.Bind<OpenBundleButtonPlacementDetector>().AsSingle();
  container.BindInterfacesAndSelfTo<OpenBundleButtonWindowLevelCreator, engine::IInitializable>().AsSingle().NonLazy();
  container.Bind<BundleShowTrackerFactory>().AsSingle();
  container.Bind<BundleNotifications>().AsSingle();
  container.Bind<IBundleOfferWindows>().To<BundleWindows>().AsSingle();
  if (!container.HasBinding<IProposalsLadderActivity>()) {
    container.Bind<IProposalsLadderActivity>().To<NoProposalsLadder>().AsSingle();
  }
  // The ladder's settings and both bundle settings are read from the same path and told apart by
  // their type, so a change of the path has to be made at all three calls.
  Corvath::Commands::BinderExtensions::FromResourceSettings<IapBundleProductsSettings>(container, "Settings/Iap");
  Corvath::Commands::BinderExtensions::FromResourceSettings<OpenBundleButtonPlacementSettings>(container, "Settings/Iap");
}

void InAppPurchasesInstaller::BindRows() const {
  // The offer can be reached in two ways: this signal goes through a command of its own, while
  // ShowNoAdsOffer goes straight to the generic wrapper that creates the window.
  BindSignalToCommand<TryShowNoAdsOffer>().To<TryShowNoAdsOfferWindowCommand>();
  BindSignalToCommand<ShowNoAdsOffer>().To<GlobalWindowCreationWrapper<NoAdsOfferWindow>>();
  // Starting the store and checking the ad disabler are separate rows, so the check waits for
  // IapStoreInitComplete and not merely for the start command to return.
  BindSignalToCommand<Flow::InitializeIapStore>().To<InitializeInAppStoreCommand>();
  BindSignalToCommand<IapStoreInitComplete>().To<CheckAdDisablerCommand>();
}

}  // namespace Game::InAppPurchases

// Stands outside the namespace, hence the fully qualified class name.
MORDANE_AUTO_INSTALLED_MODULE(Game::InAppPurchases::InAppPurchasesInstaller, 240)
