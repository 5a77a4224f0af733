/*
 * Registers the jigsaw gallery with the container. InstallBindings registers the component
 * templates, declares the signals, and then binds settings, builders, gallery, views and the
 * tutorial step in turn. The factory functions at the top serve objects that take a parts struct,
 * a closure or one advertiser out of several. At run time the bound objects meet through the
 * signal bus and through shared single instances, so the scope of a binding matters as much as its
 * type.
 */
#include "game/JigsawPuzzle/Install/JigsawPuzzleInstaller.h"

#include "ads/Advertiser/IAdvertiser.h"
#include "engine/templates/ComponentRegistry.h"
#include "framework/Scripts/Context/Provider.h"
#include "framework/Scripts/Flow/BinderExtensions.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "framework/saves/ISaveable.h"
#include "game/JigsawPuzzle/ChipSelection.h"
#include "game/JigsawPuzzle/JigsawGallery.h"
#include "game/JigsawPuzzle/JigsawGalleryHighlight.h"
#include "game/JigsawPuzzle/JigsawChipsAdProposal.h"
#include "game/JigsawPuzzle/JigsawSignals.h"
#include "game/JigsawPuzzle/Tutorials/JigsawGalleryTutorial.h"
#include "game/JigsawPuzzle/Views/JigsawChipsAdProposalWindow.h"
#include "game/JigsawPuzzle/Views/JigsawPageViews.h"
#include "game/JigsawPuzzle/Views/JigsawHomeSceneComponents.h"
#include "game/JigsawPuzzle/Views/JigsawTemplateTypes.h"
#include "game/Shared/EmptyModuleInitializer.h"
#include "game/Shared/LevelProvider.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/TutorialsSystem/MordaneTutorialsDataSaver.h"

namespace Game {
namespace {

// Past the first-launch tutorial once it is passed or any mode is beyond its first level.
std::shared_ptr<JigsawFirstLaunchCheck> MakeJigsawFirstLaunchCheck(engine::DiContainer& container) {
  // The providers are resolved once and captured by value, while the levels are read on each call,
  // so the answer follows progress made after the check was built. With the tutorial not passed
  // and levels of 1 throughout it is false; a sort level of 2 alone makes it true.
  auto tutorials = container.Resolve<MordaneTutorialsDataSaver>();
  auto levels = container.Resolve<LevelProvider>();
  auto timeAttack = container.Resolve<ITimeAttackLevelProvider>();
  return std::make_shared<JigsawFirstLaunchCheck>(JigsawFirstLaunchCheck{[tutorials, levels, timeAttack] {
    return tutorials->Record().IsGameStartTutorialPassed || levels->CurrentSortLevelNumber().Get() > 1 ||
           levels->CurrentMordaneLevelNumber().Get() > 1 || timeAttack->CurrentLevel() > 1;
  }});
}

std::shared_ptr<JigsawGallery> MakeJigsawGallery(engine::DiContainer& container) {
  // Parts is filled by position, so this order has to match the order of its fields.
  return std::make_shared<JigsawGallery>(JigsawGallery::Parts{
      container.Resolve<engine::SignalBus>(), container.Resolve<JigsawPuzzleConfigs>(),
      container.Resolve<JigsawGallerySetupSettings>(), container.Resolve<JigsawFieldSettingsData>(),
      container.Resolve<IJigsawPuzzleFactory>(), container.Resolve<ChipCreator>(),
      container.Resolve<IGridSetupProvider>(), container.Resolve<JigsawSaver>(),
      container.Resolve<Corvath::Core::IProvider<JigsawGalleryParent>>(), container.Resolve<PuzzleScroller>(),
      container.Resolve<IGiftBoxSystem>()});
}

std::shared_ptr<JigsawPuzzleChipProvider> MakeJigsawChipWallet(engine::DiContainer& container) {
  // The list may be empty, which gives the wallet a null advertiser; of several, the first is
  // taken. JigsawChipsAdProposalController picks its advertiser the same way.
  const auto advertisers = container.ResolveAll<Corvath::Ads::IAdvertiser>();
  return std::make_shared<JigsawPuzzleChipProvider>(container.Resolve<engine::SignalBus>(),
                                                    advertisers.empty() ? nullptr : advertisers.front(),
                                                    container.Resolve<JigsawTutorialStatus>());
}

}  // namespace

std::shared_ptr<Corvath::Core::Modules::IModuleInitializer> JigsawPuzzleInstaller::ModuleInitializer() {
  return std::make_shared<EmptyModuleInitializer>();
}

void JigsawPuzzleInstaller::InstallBindings() {
  // The resolved pointer is dereferenced at once, so the registry has to be bound before this
  // installer runs.
  RegisterJigsawTemplates(*Container().Resolve<engine::ComponentRegistry>());
  DeclareSignals();
  BindSettings();
  BindBuilding();
  BindGallery();
  BindViewsAndOffer();
  BindTutorialStep();
}

// Analytics, the daily task and the views still to come follow several of these.
void JigsawPuzzleInstaller::DeclareSignals() const {
  // JigsawGallery follows the opened, closed and passed signals of this list and fires
  // JigsawPuzzlesSpawned. SwitchedToJigsawGallery and ChipCountUpdated get commands further down,
  // so the declarations come before those bindings.
  DeclareSignal<JigsawGalleryOpened>().OptionalSubscriber();
  DeclareSignal<JigsawGalleryUpdated>().OptionalSubscriber();
  DeclareSignal<JigsawGalleryClosed>().OptionalSubscriber();
  DeclareSignal<JigsawPuzzlePassed>().OptionalSubscriber();
  DeclareSignal<JigsawPuzzlesSpawned>().OptionalSubscriber();
  DeclareSignal<ChipOpened>().OptionalSubscriber();
  DeclareSignal<ChipCountUpdated>().OptionalSubscriber();
  DeclareSignal<ShowJigsawConfetti>().OptionalSubscriber();
  DeclareSignal<Flow::OpenedNextPuzzle>().OptionalSubscriber();
  DeclareSignal<ChipHighlighted>().OptionalSubscriber();
  DeclareSignal<GetJigsawPuzzle>().OptionalSubscriber();
  DeclareSignal<OpenJigsawPuzzle>().OptionalSubscriber();
  DeclareSignal<CompletedJigsawPuzzle>().OptionalSubscriber();
  DeclareSignal<SwitchedToJigsawGallery>().OptionalSubscriber();
  DeclareSignal<SwitchedFromJigsawGallery>().OptionalSubscriber();
  DeclareSignal<TryStartLevelCompletedJigsawTutorial>().OptionalSubscriber();
  DeclareSignal<TryStartGreenGiftBoxJigsawTutorial>().OptionalSubscriber();
  DeclareSignal<JigsawChipsAdsProposalClosed>().OptionalSubscriber();
}

void JigsawPuzzleInstaller::BindBuilding() const {
  engine::DiContainer& container = Container();
  container.BindInterfacesAndSelfTo<ChipTextureProvider, IChipTextureProvider>().AsSingle();
  // One instance for everyone: the cache of setups and its order of use live in the object, and a
  // second one would add and remove the same full-image sprites on its own count.
  container.Bind<IGridSetupProvider>().To<GridSetupProvider>().AsSingle();
  container.BindInterfacesAndSelfTo<WorldPositionProvider, IWorldPositionProvider>().AsSingle();
  // Shared, because JigsawGallery::Close asks the creator that made the tiles to destroy their
  // textures.
  container.Bind<ChipCreator>().AsSingle();
  container.Bind<IJigsawPuzzleFactory>().To<JigsawPuzzleFactory>().AsSingle();
  container.Bind<JigsawGalleryAnimation>().AsSingle();
}

void JigsawPuzzleInstaller::BindGallery() const {
  using Corvath::Core::IProvider;
  using Corvath::Core::IRegistry;
  using Corvath::Core::Provider;
  engine::DiContainer& container = Container();
  container.Bind<ChipSelection>().AsSingle();
  container.Bind<JigsawFirstLaunchCheck>().FromMethod(MakeJigsawFirstLaunchCheck).AsSingle();
  // Made without waiting for a request: its subscriptions start in Initialize, and until then
  // JigsawGalleryOpened would not start a build.
  container.Bind<JigsawGallery, engine::IInitializable>().FromMethod(MakeJigsawGallery).AsSingle().NonLazy();
  container.Bind<Provider<JigsawGalleryParent>, IProvider<JigsawGalleryParent>, IRegistry<JigsawGalleryParent>>()
      .To<Provider<JigsawGalleryParent>>()
      .AsSingle();
  container.Bind<PuzzleScroller>().AsSingle();
  container.BindInterfacesAndSelfTo<JigsawSaver, Corvath::Saves::ISaveable, engine::IInitializable>()
      .AsSingle()
      .NonLazy();
  container.BindInterfacesAndSelfTo<JigsawTutorialStatus, engine::IInitializable>().AsSingle().NonLazy();
  // The class and its interface lead to one object, so chips the ad offer adds through
  // IJigsawPuzzleChipProvider also reach those who hold the class.
  container.Bind<JigsawPuzzleChipProvider, IJigsawPuzzleChipProvider, engine::IInitializable>()
      .FromMethod(MakeJigsawChipWallet)
      .AsSingle()
      .NonLazy();
  container.BindInterfacesAndSelfTo<JigsawGalleryHighlight, engine::IInitializable>().AsSingle().NonLazy();
  container.Bind<Flow::IHomeSceneComponents>().To<JigsawHomeSceneComponents>().AsSingle();
}

void JigsawPuzzleInstaller::BindViewsAndOffer() {
  using Corvath::Core::IProvider;
  using Corvath::Core::IRegistry;
  using Corvath::Core::Provider;
  engine::DiContainer& container = Container();
  container.Bind<Provider<JigsawPanel>, IProvider<JigsawPanel>, IRegistry<JigsawPanel>>()
      .To<Provider<JigsawPanel>>()
      .AsSingle();
  container.Bind<Provider<JigsawGalleryGlobalFader>, IProvider<JigsawGalleryGlobalFader>,
                 IRegistry<JigsawGalleryGlobalFader>>()
      .To<Provider<JigsawGalleryGlobalFader>>()
      .AsSingle();
  container.Bind<IJigsawHudPanelSource>().To<JigsawPanelSource>().AsSingle();
  // The time of the last offer is a plain field, so a second instance would begin with no
  // cooldown.
  container.Bind<JigsawChipsAdProposalTimer>().AsSingle();
  // Also single: the count of watched ads has to last from one ShowAds call to the next.
  container.Bind<JigsawChipsAdProposalController>().AsSingle();
  BindSignalToCommand<SwitchedToJigsawGallery>().To<TryShowJigsawChipsAdProposalCommand>();
}

void JigsawPuzzleInstaller::BindSettings() const {
  using Corvath::Commands::BinderExtensions;
  engine::DiContainer& container = Container();
  // The six settings types share this folder and are told apart by their type alone.
  constexpr const char* folder = "Settings/Jigsaw";
  BinderExtensions::FromResourceSettings<JigsawFieldSettingsData>(container, folder);
  BinderExtensions::FromResourceSettings<JigsawLayersProvider>(container, folder);
  BinderExtensions::FromResourceSettings<JigsawGalleryElementsContainer>(container, folder);
  BinderExtensions::FromResourceSettings<JigsawGallerySetupSettings>(container, folder);
  BinderExtensions::FromResourceSettings<JigsawGalleryAnimationSettings>(container, folder);
  BinderExtensions::FromResourceSettings<JigsawInputSettings>(container, folder);
}

// The gallery's tutorial step opens once the page shows with a chip to spend, or a chip arrives while it does.
void JigsawPuzzleInstaller::BindTutorialStep() {
  // The second command on SwitchedToJigsawGallery; the chips offer is bound to it earlier, in
  // BindViewsAndOffer.
  BindSignalToCommand<SwitchedToJigsawGallery>().To<OpenJigsawGalleryTutorialCommand>();
  BindSignalToCommand<ChipCountUpdated>().To<OpenJigsawGalleryTutorialCommand>();
}

}  // namespace Game

MORDANE_AUTO_INSTALLED_MODULE(Game::JigsawPuzzleInstaller, 370)
