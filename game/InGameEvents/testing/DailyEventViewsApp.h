/*
 * Runs the daily event's views in a test application, with the services of the rig bound in its
 * container. The rig works on the application's own signal bus, so a signal fired by a view
 * reaches the services and the other way round. A test constructs it, calls Prepare to set the
 * time and prepare the event, then Build to create a view under `parent`; both advance the
 * engine's frames themselves.
 */
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "ads/Advertiser/AdSignals.h"
#include "ads/testing/TestAdDoubles.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/Scripts/Context/Provider.h"
#include "framework/Scripts/Utils/RoutineProvider.h"
#include "game/InGameEvents/Views/DailyEvent/DailyEventTaskViews.h"
#include "game/InGameEvents/Views/DailyEvent/DailyEventTemplateTypes.h"
#include "game/InGameEvents/Views/DailyEvent/LevelCompletedDailyTasksViews.h"
#include "game/InGameEvents/testing/DailyEventRig.h"
#include "game/Shared/Views/testing/WindowTestApp.h"

namespace Game::testing {

// The daily event's views over the packaged templates, on a test application whose container holds the
// event's services over doubles (the advertiser a test double); the views are built under `parent`.
struct DailyEventViewsApp {
  DailyEventViewsApp() {
    RegisterDailyEventTemplates(app.Components());
    engine::DiContainer& c = app.Container();
    // Bound as existing instances, so the views get the same objects a test reaches through `rig`.
    c.Bind<DailyEventSaveableComponent>().FromInstance(rig.saves);
    c.Bind<DailyEventProgressTracker>().FromInstance(rig.tracker);
    c.Bind<DailyEventLoader>().FromInstance(rig.loader);
    c.Bind<DailyEventConfigs>().FromInstance(rig.configs);
    c.Bind<DailyEventTimer>().FromInstance(rig.timer);
    c.Bind<DailyEventViewsSettings>().FromInstance(settings);
    c.Bind<LevelCompletedDailyTasksInfoProvider>().FromInstance(shown);
    c.Bind<Corvath::Ads::IAdvertiser>().FromInstance(ads);
    c.Bind<DailyEventClaims>().AsSingle();
    c.Bind<DailyEventTaskViewFactory>().AsSingle();
    c.Bind<DailyEventRewardViewFactory>().AsSingle();
    c.Bind<LevelCompletedDailyTaskViewFactory>().AsSingle();
    using Corvath::Core::Provider;
    // The three types share one binding to a single provider, so registering a view and looking it
    // up go to the same object.
    c.Bind<Provider<DailyEventProgressView>, Corvath::Core::IProvider<DailyEventProgressView>,
           Corvath::Core::IRegistry<DailyEventProgressView>>()
        .To<Provider<DailyEventProgressView>>()
        .AsSingle();
    shown->Initialize();
    // The signals the rig's own list does not name; one that is already declared is skipped.
    rig.Declare<DailyEventAnalyticsSignals::DailyEventTaskRewardClaimed, Corvath::Ads::RewardedAdAvailabilityChanged>();
  }

  // The network time answers 18 December 2026, 10:00 UTC, and the day's event is prepared.
  void Prepare() {
    using namespace std::chrono;
    // Midnight of the day plus ten hours. The time is set before the signal is fired, so whoever
    // handles the signal can already read it.
    rig.network->now = Corvath::Saves::UtcTime(sys_days(year(2026) / December / day(18))) + hours(10);
    rig.signals->Fire<PrepareDailyEvent>();
    app.Engine().Frame();
  }
  engine::GameObject& Build(const char* path) {
    engine::GameObject& object = templates->Instantiate(path, &parent.GetTransform());
    // Two frames pass before the object is returned, so a test sees it after the engine has
    // updated it.
    app.Engine().Frames(2);
    return object;
  }

  // The first member, since the routines, the rig and the templates below are made from its engine
  // and container. It is also destroyed last.
  WindowTestApp app{{"UI/DailyEvent/DailyEventPage", "UI/DailyEvent/DailyEventTaskView",
                     "UI/DailyEvent/DailyEventRewardView", "UI/DailyEvent/DailyEventPointView",
                     "UI/DailyEvent/LevelCompletedDailyTaskView"}};
  // An aliasing pointer with an empty owner: it points at the component but never deletes it, as
  // the component belongs to its game object.
  std::shared_ptr<Corvath::Utils::IRoutineProvider> routines{
      std::shared_ptr<Corvath::Utils::IRoutineProvider>(),
      &engine::GameObject::Create("Routines").AddComponent<Corvath::Utils::RoutineProvider>()};
  // Takes the container's bus instead of a new one, which is what joins the views to the services.
  DailyEventServicesRig rig{app.Container().Resolve<engine::SignalBus>(), routines};
  std::shared_ptr<DailyEventViewsSettings> settings = std::make_shared<DailyEventViewsSettings>();
  std::shared_ptr<LevelCompletedDailyTasksInfoProvider> shown =
      std::make_shared<LevelCompletedDailyTasksInfoProvider>(rig.signals);
  std::shared_ptr<Corvath::Ads::testing::TestAdvertiser> ads = std::make_shared<Corvath::Ads::testing::TestAdvertiser>();
  std::shared_ptr<engine::TemplateStore> templates = app.Container().Resolve<engine::TemplateStore>();
  engine::GameObject& parent = engine::RectTransform::CreateObject("Parent");
};

}  // namespace Game::testing
