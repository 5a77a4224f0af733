/*
 * Builds a running app in which the home-screen tutorials can be played against test doubles. The
 * base class starts the window framework; the constructor then registers the fixture windows,
 * binds the services the tutorials need, subscribes the traces and instantiates the global UI
 * root. After that a test opens the home window, places a pause button or opens the pause window,
 * and reads the outcome from the trace and the public doubles. Those doubles are the same objects
 * the container hands out, so a change made by the test reaches the tutorials.
 */
#include "game/Shared/TutorialsSystem/testing/HomeTutorialsApp.h"


#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "framework/Shared/Ui/UiInstaller.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "framework/Shared/Ui/testing/PackagedFiles.h"
#include "game/Shared/Rank/RankSaver.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/TutorialsSystem/TutorialSignals.h"
#include "game/Shared/TutorialsSystem/TutorialTemplateTypes.h"
#include "game/Shared/Views/ShellViewTypes.h"
#include "game/Shared/Views/Windows/HomeWindow.h"

namespace Game::testing {
namespace {

// A home page with the sort button low in the middle and a carousel tab bar at the bottom.
constexpr const char* HomeWindowFixture = R"({
  "name": "HomeWindow", "transform": {"type": "RectTransform", "stretch": true},
  "components": [{"type": "Image", "sprite": "white", "color": "#F3EBDD"}, {"type": "HomeWindow"}],
  "children": [
    {"name": "Carousel", "transform": {"type": "RectTransform", "stretch": true}, "children": [
      {"name": "Container", "transform": {"type": "RectTransform", "stretch": true}, "children": [
        {"name": "Home", "transform": {"type": "RectTransform", "stretch": true}, "children": [
          {"name": "Title", "transform": {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [-80, 200], "anchoredPosition": [0, -240]},
           "components": [{"type": "Text", "text": "Mordane", "fontSize": 110, "fontStyle": "Bold", "alignment": "MiddleCenter", "color": "#2B2B3A", "raycastTarget": false}]},
          {"name": "SortButton", "transform": {"type": "RectTransform", "sizeDelta": [940, 330], "anchoredPosition": [0, -240]},
           "components": [{"type": "Image", "sprite": "button", "imageType": "Sliced", "color": "#3FA34D"}, {"type": "Button"}],
           "children": [{"name": "Label", "transform": {"type": "RectTransform", "stretch": true},
             "components": [{"type": "Text", "text": "Sort", "fontSize": 80, "fontStyle": "Bold", "alignment": "MiddleCenter", "color": "#FFFFFF", "raycastTarget": false}]}]}]}]}]},
    {"name": "Safe", "transform": {"type": "RectTransform", "stretch": true}, "children": [
      {"name": "Tabs", "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 210]},
       "components": [{"type": "Image", "sprite": "white", "color": "#FFFFFF"}],
       "children": [{"name": "Challenges", "transform": {"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "sizeDelta": [170, 180], "anchoredPosition": [120, 0]},
        "components": [{"type": "Image", "sprite": "button", "imageType": "Sliced", "color": "#E0A030"}],
        "children": [{"name": "Label", "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 56], "anchoredPosition": [0, 8]},
          "components": [{"type": "Text", "text": "Challenges", "fontSize": 26, "fontStyle": "Bold", "alignment": "MiddleCenter", "color": "#FFFFFF", "raycastTarget": false}]}]}]}]}
  ]
})";

// Two names here are relied on by code: the component type must equal the name TestSortPauseWindow
// is registered under, and the nesting "Panel", then "HomeButton" is the path its HomeButton
// method searches.
constexpr const char* PauseWindowFixture = R"({
  "name": "TestSortPauseWindow", "transform": {"type": "RectTransform", "stretch": true},
  "components": [{"type": "Image", "sprite": "white", "color": [0, 0, 0, 0.5]}, {"type": "TestSortPauseWindow"}],
  "children": [{"name": "Panel", "transform": {"type": "RectTransform", "sizeDelta": [900, 900]},
    "components": [{"type": "Image", "sprite": "panel", "imageType": "Sliced", "color": "#FFFFFF"}],
    "children": [{"name": "HomeButton", "transform": {"type": "RectTransform", "sizeDelta": [560, 150], "anchoredPosition": [0, -250]},
      "components": [{"type": "Image", "sprite": "button", "imageType": "Sliced", "color": "#4A7BD0"}, {"type": "Button"}],
      "children": [{"name": "Label", "transform": {"type": "RectTransform", "stretch": true},
        "components": [{"type": "Text", "text": "Home", "fontSize": 56, "fontStyle": "Bold", "alignment": "MiddleCenter", "color": "#FFFFFF", "raycastTarget": false}]}]}]}]
})";

// Combines the real packaged templates, so the tutorial windows are tested as shipped, with the
// two fixtures that stand in for the home and pause windows.
Corvath::Core::testing::TestApp::ResourceFiles Files() {
  auto files = Corvath::Ui::testing::PackagedFiles(
      {"UI/GlobalUiRoot", "UI/UiBackground", "UI/GameStartTutorialView", "UI/HomePageTutorialView"});
  // The fixture keys carry the folder and the ".json" ending, whereas the packaged templates above
  // are asked for by name without it.
  files.emplace("UI/HomeWindow.json", HomeWindowFixture);
  files.emplace("UI/TestSortPauseWindow.json", PauseWindowFixture);
  return files;
}

}  // namespace

// Searches by path from the window's own transform on each call, so nothing is cached. Returns
// null when the path isn't there.
engine::RectTransform* TestSortPauseWindow::HomeButton() const {
  engine::Transform* button = GetTransform().Find("Panel/HomeButton");
  return button != nullptr ? engine::RectTransform::Of(button->GetGameObject()) : nullptr;
}

// The order matters: the window types must be registered before their templates are created, and
// BindServices must declare the payload signals before TraceAs, which only subscribes. Declare
// does both, so the signals traced by bare name need no earlier step.
HomeTutorialsApp::HomeTutorialsApp(int screenWidth) : TutorialsTestApp(screenWidth, Files()) {
  auto& registry = app_.Services().Components;
  Corvath::Ui::UiTemplateTypes::RegisterWindow<HomeWindow>(registry, "HomeWindow");
  Corvath::Ui::UiTemplateTypes::RegisterWindow<TestSortPauseWindow>(registry, "TestSortPauseWindow");
  BindServices();
  Declare<GameStartTutorialStarted>("GameStartTutorialStarted");
  // The payload is part of the traced text, so a Result of "x" is recorded as
  // "GameStartTutorialEnded{x}" and a test can compare the whole string.
  TraceAs<GameStartTutorialEnded>([](const GameStartTutorialEnded& ended) { return "GameStartTutorialEnded{" + ended.Result + "}"; });
  TraceAs<HomePageTutorialStarted>(
      [](const HomePageTutorialStarted& started) { return "HomePageTutorialStarted{" + std::to_string(started.Step) + "}"; });
  TraceAs<HomePageTutorialEnded>([](const HomePageTutorialEnded& ended) {
    return "HomePageTutorialEnded{" + std::to_string(ended.Step) + "," + ended.Result + "}";
  });
  Declare<DisableButtons>("DisableButtons");
  Declare<EnableButtons>("EnableButtons");
  Declare<FadeIn>("FadeIn");
  Declare<Flow::SwitchToSort>("SwitchToSort");
  Declare<BlockInput>("BlockInput");
  Declare<ResumeInput>("ResumeInput");
  Declare<Game::OpenPauseWindow>("OpenPauseWindow");
  Declare<SwitchingToHomeInitial>("SwitchingToHomeInitial");
  // Kept because ShowPauseButton later looks for the "Windows" object inside this root.
  globalRoot_ = &app_.Services().Templates.Instantiate("UI/GlobalUiRoot");
  app_.Engine().Frame();
}

HomeTutorialsApp::~HomeTutorialsApp() = default;

void HomeTutorialsApp::BindServices() {
  // Pointers to member functions let one loop declare several signal types; they can share a list
  // because they all have the same pointer type. SettingsWindowOpened and SkipLevel are declared
  // here but not traced by the constructor.
  for (auto declare : {&engine::SignalBus::DeclareSignal<GameStartTutorialStarted>,
                       &engine::SignalBus::DeclareSignal<GameStartTutorialEnded>,
                       &engine::SignalBus::DeclareSignal<HomePageTutorialStarted>,
                       &engine::SignalBus::DeclareSignal<HomePageTutorialEnded>,
                       &engine::SignalBus::DeclareSignal<SettingsWindowOpened>,
                       &engine::SignalBus::DeclareSignal<SkipLevel>}) {
    (signals_.get()->*declare)();
  }
  // The tutorial record saves through the public `saves` scheduler, so a test can count its
  // requests. The level provider and the rank saver below get schedulers of their own, which keeps
  // their requests out of that count.
  saver = std::make_shared<MordaneTutorialsDataSaver>(Corvath::Saves::testing::DetachedServices(saves));
  levelProvider = levels.Make(
      Corvath::Saves::testing::DetachedServices(std::make_shared<Corvath::Saves::testing::CountingScheduler>()));
  levelProvider->PrepareInitial();
  // Fired while the services are being bound, before the constructor subscribes its trace for
  // SwitchToSort, so a test's trace doesn't begin with this entry.
  levels.signals->Fire<Flow::SwitchToSort>();
  configs->TutorialsConfig.homePageTutorialConfig = {{}, true, true};
  engine::DiContainer& container = Container();
  // Instances are bound for whatever the test must control or inspect.
  container.Bind<VelloricGames::Input::IInputProvider>().FromInstance(input);
  container.Bind<Corvath::Utils::IApplicationEventsTracker>().FromInstance(applicationEvents);
  container.Bind<IGameStatusProvider>().FromInstance(status);
  container.Bind<ISortGameWindowButtonsProvider>().FromInstance(sortButtons);
  container.Bind<Corvath::Ads::IAdvertiser>().FromInstance(advertiser);
  container.Bind<MordaneTutorialsDataSaver>().FromInstance(saver);
  container.Bind<MordaneConfigs>().FromInstance(configs);
  container.Bind<RankSaver>().FromInstance(std::make_shared<RankSaver>(
      Corvath::Saves::testing::DetachedServices(std::make_shared<Corvath::Saves::testing::CountingScheduler>()),
      configs));
  container.Bind<ILevelProvider>().FromInstance(levelProvider);
  container.Bind<Corvath::Core::IProvider<LevelTimeProvider>>().To<Corvath::Core::Provider<LevelTimeProvider>>().AsSingle();
  // The tutorials themselves are the real classes, built by the container with the bindings above
  // and shared as single instances under their interfaces.
  container.Bind<IGameStartTutorial>().To<GameStartTutorial>().AsSingle();
  container.Bind<IHomePageTutorial>().To<HomePageTutorial>().AsSingle();
}

// Visibility is set before the frame runs, so a window asked for as hidden is already inactive in
// that frame. Hiding only deactivates the object; the window isn't closed.
Corvath::Ui::Window& HomeTutorialsApp::OpenHome(bool shown) {
  auto& home = builder_->CreateWindow<HomeWindow>(Corvath::Ui::UiRootType::Global);
  home.GetGameObject().SetActive(shown);
  app_.Engine().Frame();
  return home;
}

engine::RectTransform& HomeTutorialsApp::ShowPauseButton() {
  engine::Transform* windows = globalRoot_->GetTransform().Find("Windows");
  engine::GameObject& game = engine::RectTransform::CreateObject("SortGameWindow", windows);
  // Anchors at opposite corners with a zero size delta make the object fill its parent.
  engine::RectTransform::Of(game)->SetAnchors({0, 0}, {1, 1});
  engine::RectTransform::Of(game)->SetSizeDelta({0, 0});
  game.AddComponent<engine::Image>().SetColor(engine::Color{0.55f, 0.72f, 0.86f, 1});
  // Moved ahead of its siblings so that windows already open under the same parent come after it
  // in the order.
  engine::RectTransform::Of(game)->SetAsFirstSibling();
  engine::GameObject& button = engine::RectTransform::CreateObject("PauseButton", &game.GetTransform());
  auto& rect = *engine::RectTransform::Of(button);
  // Both anchors sit in the parent's top right corner, so the negative position moves the button
  // inwards. With a centred pivot, a 150-wide button at -110 ends 35 units from the right edge
  // (110 - 75), and at -130 it ends 55 below the top.
  rect.SetAnchors({1, 1}, {1, 1});
  rect.SetSizeDelta({150, 150});
  rect.SetAnchoredPosition({-110, -130});
  auto& image = button.AddComponent<engine::Image>();
  image.SetSprite("circle");
  image.SetColor(engine::Color{0.95f, 0.6f, 0.2f, 1});
  // Until this line the provider returns null for the pause button. The reference is weak, so it
  // becomes null again once the button's object is destroyed.
  sortButtons->pauseButton = engine::MakeWeak(&rect);
  app_.Engine().Frame();
  return rect;
}

// Runs a frame after creating the window, as OpenHome does, so the caller gets it after the engine
// has processed it once.
TestSortPauseWindow& HomeTutorialsApp::OpenPauseWindow() {
  auto& window = builder_->CreateWindow<TestSortPauseWindow>(Corvath::Ui::UiRootType::Global);
  app_.Engine().Frame();
  return window;
}

}  // namespace Game::testing
