/*
 * Stands up the sort tutorials with test doubles in place of the game around them, and lets a test
 * play moves by hand. The constructor binds the services, sets up the signal traces, then places a
 * small HUD and runs one frame. A test fills the field's bottles, calls StartSortLevel, then plays
 * with Lift and PourOnto, which change the stacks first and raise the field's events after. The
 * container is handed the same shared pointers that the app exposes.
 */
#include "game/SortGame/Tutorials/testing/SortTutorialsApp.h"

#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "framework/Shared/Ui/UiInstaller.h"
#include "framework/Shared/Ui/testing/PackagedFiles.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/TutorialsSystem/TutorialTemplateTypes.h"
#include "game/Shared/Views/ShellViewTypes.h"
#include "game/SortGame/SortSignals.h"
#include "game/SortGame/Tutorials/SortTutorialSignals.h"
#include "game/SortGame/Tutorials/SortTutorialTemplateTypes.h"
#include "game/SortGame/Tutorials/SortTutorials.h"

namespace Game::testing {

// An empty bottle gives a default Top, so only a filled one reports a colour. A lifted cube stays
// in its stack until it is poured: with bottles {{1, 2}, {}} and held = 0, bottle 0 still answers
// colour 2, with held true. An index past the last bottle throws from at().
ISortTutorialField::Top TestTutorialField::TopOf(int bottle) const {
  const auto& cubes = bottles.at(static_cast<std::size_t>(bottle));
  if (cubes.empty()) return {};
  return {.empty = false, .color = cubes.back(), .held = bottle == held};
}

// A negative `held` means that nothing is lifted. Otherwise the held bottle must have a cube, as
// back() has no meaning on an empty stack.
std::optional<std::int32_t> TestTutorialField::HeldColor() const {
  if (held < 0) return std::nullopt;
  return bottles.at(static_cast<std::size_t>(held)).back();
}

// The set makes repeats harmless: blocking twice counts once, and unblocking a free bottle changes
// nothing.
void TestTutorialField::SetBlocked(int bottle, bool isBlocked) {
  if (isBlocked) {
    blocked.insert(bottle);
  } else {
    blocked.erase(bottle);
  }
}

// `held` is set before the event, so a listener that asks for HeldColor already gets the lifted
// cube. The bottle should not be empty.
void TestTutorialField::Lift(int bottle) {
  held = bottle;
  selected_.Invoke(bottle);
}

// Needs a Lift first: with `held` at -1 the cast index is out of range and at() throws. One cube
// moves, so {{1, 2}, {2}} with bottle 0 held becomes {{1}, {2, 2}} after PourOnto(1). Stacks and
// `held` are final before the first event, so listeners see the finished pour, and the four events
// keep a fixed order.
void TestTutorialField::PourOnto(int bottle) {
  auto& from = bottles.at(static_cast<std::size_t>(held));
  bottles.at(static_cast<std::size_t>(bottle)).push_back(from.back());
  from.pop_back();
  held = -1;
  taken_.Invoke();
  selected_.Invoke(bottle);
  putInAnother_.Invoke();
  put_.Invoke();
}

SortTutorialsApp::SortTutorialsApp(int screenWidth)
    : TutorialsTestApp(screenWidth, Corvath::Ui::testing::PackagedFiles({"UI/LocalUiRoot", "UI/UiBackground",
                                                                       "UI/FirstSortLevelTutorialView",
                                                                       "UI/SecondSortLevelTutorialView",
                                                                       "UI/AdditionalFlaskTutorialView"})) {
  SortTutorialTemplateTypes::Register(app_.Services().Components);
  BindServices();
  TraceAs<SortTutorialStarted>(
      [](const SortTutorialStarted& started) { return "SortTutorialStarted{" + std::to_string(started.Level) + "}"; });
  // The payload has no space after the comma: level 2 with the result "done" is traced as
  // "SortTutorialEnded{2,done}", and tests must match it exactly.
  TraceAs<SortTutorialEnded>([](const SortTutorialEnded& ended) {
    return "SortTutorialEnded{" + std::to_string(ended.Level) + "," + ended.Result + "}";
  });
  TraceAs<AdditionalFlaskTutorialSignal>([](const AdditionalFlaskTutorialSignal& hint) {
    return "AdditionalFlaskTutorialSignal{" + std::to_string(hint.Level) + "," + engine::EnumToName(hint.FlaskUsedState) +
           "}";
  });
  PlaceHud(app_.Services().Templates.Instantiate("UI/LocalUiRoot"));
  app_.Engine().Frame();
}

SortTutorialsApp::~SortTutorialsApp() = default;

void SortTutorialsApp::BindServices() {
  Declare<SortTutorialStarted>("");
  Declare<SortTutorialEnded>("");
  Declare<AdditionalFlaskTutorialSignal>("");
  Declare<DisableButtons>("DisableButtons");
  Declare<EnableButtons>("EnableButtons");
  Declare<ResumeInput>("ResumeInput");
  Declare<LevelStarting>("");
  Declare<LevelStarted>("");
  Declare<LevelRestarting>("");
  Declare<LevelRestarted>("");
  Declare<LevelCompleting>("");
  Declare<LevelCompleted>("");
  Declare<LevelFailing>("");
  Declare<LevelFailed>("");
  Declare<GameStatusChanged>("");
  Declare<RightBottleSelected>("");
  Declare<WrongBottleSelected>("");
  Declare<UndoPressed>("");
  Declare<PauseGame>("");
  Declare<TryUseAdditionalBottle>("");
  saver = std::make_shared<SortTutorialsSaver>(Corvath::Saves::testing::DetachedServices(saves));
  saver->PrepareInitial();
  // The level provider gets a scheduler of its own, so what reaches `saves` comes from the
  // tutorial saver and not from level progress.
  levelProvider = levels.Make(
      Corvath::Saves::testing::DetachedServices(std::make_shared<Corvath::Saves::testing::CountingScheduler>()));
  levelProvider->PrepareInitial();
  levels.signals->Fire<Flow::SwitchToSort>();
  // Filled by position, so the values must follow the order of the config's fields.
  configs->TutorialsConfig.sortTutorialConfig = {{}, true, 2, 5, true, true, true, true, true};
  engine::DiContainer& container = Container();
  container.Bind<ISortTutorialField>().FromInstance(field);
  container.Bind<IAdditionalBottleSystem>().FromInstance(bottles);
  container.Bind<Corvath::Ads::IAdvertiser>().FromInstance(advertiser);
  container.Bind<IRouletteWindowState>().FromInstance(roulette);
  container.Bind<Corvath::Utils::IApplicationEventsTracker>().FromInstance(applicationEvents);
  container.Bind<IGameStatusProvider>().FromInstance(status);
  // One object stands behind both interfaces, so what is registered through one can be read
  // through the other.
  container.Bind<Corvath::Core::IProvider<SortGameWindowButtonsProvider>, Corvath::Core::IRegistry<SortGameWindowButtonsProvider>>()
      .FromInstance(buttons_);
  container.Bind<SortTutorialsSaver>().FromMethod([this](engine::DiContainer&) { return saver; });
  container.Bind<MordaneConfigs>().FromInstance(configs);
  container.Bind<ILevelProvider>().FromInstance(levelProvider);
  container.Bind<IChallengesLevelProvider, ITimeAttackLevelProvider>().FromInstance(levels.challenges);
  container.BindInterfacesAndSelfTo<SortLevelTutorialLoader, engine::IInitializable>().AsSingle();
  container.Bind<ISortLevelTutorial>().To<FirstSortTutorial>().AsSingle();
  container.Bind<ISortLevelTutorial>().To<SecondSortLevelTutorial>().AsSingle();
  container.BindInterfacesAndSelfTo<AdditionalFlaskTutorialLoader, engine::IInitializable>().AsSingle();
  container.Bind<IAdditionalFlaskTutorial>().To<AdditionalFlaskTutorial>().AsSingle();
  // Builds both loaders now, ahead of the first LevelStarted a test fires. This comes after the
  // bindings above, which supply what they need.
  container.Resolve<SortLevelTutorialLoader>();
  container.Resolve<AdditionalFlaskTutorialLoader>();
}

// The root needs a child named "Windows" to hold the HUD. The HUD stretches over its whole parent:
// anchors at opposite corners with no size delta.
void SortTutorialsApp::PlaceHud(engine::GameObject& root) {
  engine::GameObject& hud = engine::RectTransform::CreateObject("SortHud", root.GetTransform().Find("Windows"));
  engine::RectTransform::Of(hud)->SetAnchors({0, 0}, {1, 1});
  engine::RectTransform::Of(hud)->SetSizeDelta({0, 0});
  engine::RectTransform::Of(hud)->SetAsFirstSibling();
  engine::GameObject& button = engine::RectTransform::CreateObject("AdditionalBottleButton", &hud.GetTransform());
  button_ = engine::RectTransform::Of(button);
  // Anchor and pivot share the bottom right corner, so the offset runs from there: on a HUD 1080
  // wide the button spans x 800 to 1020 and y 80 to 300.
  button_->SetAnchors({1, 0}, {1, 0});
  button_->SetPivot({1, 0});
  button_->SetSizeDelta({220, 220});
  button_->SetAnchoredPosition({-60, 80});
  button.AddComponent<engine::Image>().SetColor(engine::Color{0.29f, 0.5f, 0.76f, 1});
  hud.AddComponent<SortGameWindowButtonsProvider>().SetParts(button_, nullptr);
}

// Mode, level number and status are set before LevelStarted fires, so a handler that reads them
// sees the new level. The two frames give work put off to the next frame its turn before the test
// goes on.
void SortTutorialsApp::StartSortLevel(int level) {
  levels.signals->Fire<Flow::SwitchToSort>();
  levelProvider->MoveTo(level);
  status->UpdateStatusTo(GameStatus{GameState::LevelStarted});
  signals_->Fire<LevelStarted>();
  app_.Engine().Frame();
  app_.Engine().Frame();
}

}  // namespace Game::testing
