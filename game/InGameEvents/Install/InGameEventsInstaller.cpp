/*
 * Sets up what the live events have in common, so that each event's own installer can build on it.
 * Registering the templates happens at once during the install, while the rest is declared or
 * bound for later use: two signals, the save component, the reward windows, the appliers that open
 * them, and the resolvers.
 */
#include "game/InGameEvents/Install/InGameEventsInstaller.h"

#include "engine/templates/ComponentRegistry.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "framework/saves/ISaveable.h"
#include "game/InGameEvents/DailyChampionship/InGameEventResolvers.h"
#include "game/InGameEvents/DailyChampionship/Views/DCEventWindow.h"
#include "game/InGameEvents/InGameEventSignals.h"
#include "game/InGameEvents/InGameEventsSaveComponent.h"
#include "game/InGameEvents/Rewards/InGameEventRewards.h"
#include "game/InGameEvents/Views/InGameEventRewardWindows.h"
#include "game/InGameEvents/Views/InGameEventsTemplateTypes.h"
#include "game/Shared/EmptyModuleInitializer.h"
#include "game/Shared/GlobalDateTime/GlobalDateTimeUpdated.h"

namespace Game {

std::shared_ptr<Corvath::Core::Modules::IModuleInitializer> InGameEventsInstaller::ModuleInitializer() {
  return std::make_shared<EmptyModuleInitializer>();
}

void InGameEventsInstaller::InstallBindings() {
  // Resolved during the install itself, so the component registry has to be bound before this
  // module runs.
  RegisterInGameEventsTemplates(*Container().Resolve<engine::ComponentRegistry>());
  DeclareSignal<GlobalDateTimeUpdated>().OptionalSubscriber();
  DeclareSignal<InGameEventSaved>().OptionalSubscriber();
  engine::DiContainer& container = Container();
  container.BindInterfacesAndSelfTo<InGameEventsSaveComponent, Corvath::Saves::ISaveable, engine::IInitializable>()
      .AsSingle()
      .NonLazy();
  // No gold-coin applier is bound with the others, since each event supplies its own. The gift-box
  // appliers are single instances that remember their source, so callers share that state and must
  // set it before each grant.
  container.Bind<IInGameEventRewardWindows>().To<InGameEventRewardWindows>().AsSingle();
  container.Bind<IRankPointsInGameEventReward>().To<RankPointsPointsInGameEventReward>().AsSingle();
  container.Bind<IRedGiftBoxInGameEventReward>().To<RedGiftBoxInGameEventReward>().AsSingle();
  container.Bind<IGreenGiftBoxInGameEventReward>().To<GreenGiftBoxInGameEventReward>().AsSingle();
  container.Bind<IBoosterInGameEventReward>().To<BoosterInGameEventReward>().AsSingle();
  container.Bind<InGameEventShortcutInstanceResolver>().AsSingle();
  container.Bind<InGameEventViewResolver>().AsSingle();
  container.Bind<IDCWindows>().To<DCWindows>().AsSingle();
}

}  // namespace Game

MORDANE_AUTO_INSTALLED_MODULE(Game::InGameEventsInstaller, 420)
