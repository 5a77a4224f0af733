/*
 * Builds a running application for tests of the challenge tutorials and gives them helpers that
 * start levels, open the home page and read stored values. The constructor goes in a fixed order:
 * component types, services and signals, the installer, initialisation, tracing and last the two
 * UI roots. The instances bound on the way, such as the level provider and the configurations, are
 * also members, so a test and the tutorials work on the same objects. Helpers that change levels
 * or windows end by running frames, which lets the reaction happen before the test looks.
 */
#include "game/SortGame/Tutorials/testing/ChallengeTutorialsApp.h"

#include "engine/objects/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "framework/Shared/Ui/UiInstaller.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "framework/Shared/Ui/testing/PackagedFiles.h"
#include "game/Shared/Rank/RankSaver.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/TutorialsSystem/TutorialTemplateTypes.h"
#include "game/Shared/Views/ShellViewTypes.h"
#include "game/Shared/Views/Windows/HomeWindow.h"
#include "game/SortGame/Tutorials/BuyChallengeButton.h"
#include "game/SortGame/Tutorials/ChallengeTutorialSignals.h"
#include "game/SortGame/Tutorials/ChallengesTutorialInstaller.h"
#include "game/SortGame/Tutorials/PlayChallengeButton.h"
#include "game/SortGame/Tutorials/SortTutorialTemplateTypes.h"

namespace Game::testing {
namespace {

// The challenges page: two cards, one above the other; the page keeps the tutorial's markers on the first card only.
constexpr const char* HomeWindowFixture = R"({
  "name": "HomeWindow", "transform": {"type": "RectTransform", "stretch": true},
  "components": [{"type": "Image", "sprite": "white", "color": "#F3EBDD"}, {"type": "HomeWindow"}],
  "children": [
    {"name": "Title", "transform": {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [-80, 160], "anchoredPosition": [0, -120]},
     "components": [{"type": "Text", "text": "Challenges", "fontSize": 90, "fontStyle": "Bold", "alignment": "MiddleCenter", "color": "#2B2B3A", "raycastTarget": false}]},
    {"name": "FirstCard", "transform": {"type": "RectTransform", "sizeDelta": [900, 420], "anchoredPosition": [0, 60]},
     "components": [{"type": "Image", "sprite": "panel", "imageType": "Sliced", "color": "#FFFFFF"}],
     "children": [
       {"name": "Label", "transform": {"type": "RectTransform", "sizeDelta": [800, 100], "anchoredPosition": [0, 120]},
        "components": [{"type": "Text", "text": "Challenge 1", "fontSize": 60, "fontStyle": "Bold", "alignment": "MiddleCenter", "color": "#2B2B3A", "raycastTarget": false}]},
       {"name": "PlayButton", "transform": {"type": "RectTransform", "sizeDelta": [320, 130], "anchoredPosition": [-200, -60]},
        "components": [{"type": "Image", "sprite": "button", "imageType": "Sliced", "color": "#3FA34D"}, {"type": "Button"}, {"type": "PlayChallengeButton"}],
        "children": [{"name": "Label", "transform": {"type": "RectTransform", "stretch": true},
          "components": [{"type": "Text", "text": "Play", "fontSize": 52, "fontStyle": "Bold", "alignment": "MiddleCenter", "color": "#FFFFFF", "raycastTarget": false}]}]},
       {"name": "BuyButton", "transform": {"type": "RectTransform", "sizeDelta": [320, 130], "anchoredPosition": [200, -60]},
        "components": [{"type": "Image", "sprite": "button", "imageType": "Sliced", "color": "#E0A030"}, {"type": "Button"}, {"type": "BuyChallengeButton"}],
        "children": [{"name": "Label", "transform": {"type": "RectTransform", "stretch": true},
          "components": [{"type": "Text", "text": "Buy 100", "fontSize": 52, "fontStyle": "Bold", "alignment": "MiddleCenter", "color": "#FFFFFF", "raycastTarget": false}]}]}]},
    {"name": "SecondCard", "transform": {"type": "RectTransform", "sizeDelta": [900, 420], "anchoredPosition": [0, -420]},
     "components": [{"type": "Image", "sprite": "panel", "imageType": "Sliced", "color": "#FFFFFF"}],
     "children": [
       {"name": "Label", "transform": {"type": "RectTransform", "sizeDelta": [800, 100], "anchoredPosition": [0, 120]},
        "components": [{"type": "Text", "text": "Challenge 2", "fontSize": 60, "fontStyle": "Bold", "alignment": "MiddleCenter", "color": "#2B2B3A", "raycastTarget": false}]},
       {"name": "BuyButton", "transform": {"type": "RectTransform", "sizeDelta": [320, 130], "anchoredPosition": [200, -60]},
        "components": [{"type": "Image", "sprite": "button", "imageType": "Sliced", "color": "#B0B0B0"}, {"type": "Button"}],
        "children": [{"name": "Label", "transform": {"type": "RectTransform", "stretch": true},
          "components": [{"type": "Text", "text": "Buy 200", "fontSize": 52, "fontStyle": "Bold", "alignment": "MiddleCenter", "color": "#FFFFFF", "raycastTarget": false}]}]}]}
  ]
})";

// The home window is the fixture above and the rest are packaged templates. Its key carries the
// .json ending, which the names given to PackagedFiles leave out.
Corvath::Core::testing::TestApp::ResourceFiles Files() {
  auto files = Corvath::Ui::testing::PackagedFiles({"UI/LocalUiRoot", "UI/GlobalUiRoot", "UI/UiBackground",
                                                    "UI/FirstChallengeLevelTutorialView",
                                                    "UI/OpenFirstChallengeTutorialView"});
  files.emplace("UI/HomeWindow.json", HomeWindowFixture);
  return files;
}

}  // namespace

// Files() is evaluated before the base class and the members exist, so it must not depend on
// either.
ChallengeTutorialsApp::ChallengeTutorialsApp(int screenWidth) : TutorialsTestApp(screenWidth, Files()) {
  auto& registry = app_.Services().Components;
  SortTutorialTemplateTypes::Register(registry);
  // The name has to equal the component type written in the fixture, or the template's HomeWindow
  // entry would not match this registration.
  Corvath::Ui::UiTemplateTypes::RegisterWindow<HomeWindow>(registry, "HomeWindow");
  // Comes before the installer and InitializeAll, so that whatever they create finds these
  // services bound and these signals declared.
  BindServices();
  ChallengesTutorialInstaller installer;
  installer.InstallInto(Container());
  // The sort level's limits are the test's.
  Container().Rebind<IChallengeLevelLimits>().FromInstance(limits);
  // The challenges module installs after the tutorials and declares its signals then.
  Declare<ChallengesScreenOpened>("");
  Declare<ChallengeBought>("");
  Declare<ChallengesTutorialWindowClosed>("");
  Declare<LimitedMovesTutorialStarted>("LimitedMovesTutorialStarted");
  Declare<TimeAttackTutorialLevelStarted>("TimeAttackTutorialLevelStarted");
  // Objects created here take the bindings as they stand, which is why the limits are rebound
  // above and not after this call.
  Container().InitializeAll();
  TracePayloads();
  app_.Services().Templates.Instantiate("UI/LocalUiRoot");
  app_.Services().Templates.Instantiate("UI/GlobalUiRoot");
  // One frame gives the new roots an update before the first step of a test.
  app_.Engine().Frame();
}

ChallengeTutorialsApp::~ChallengeTutorialsApp() = default;

void ChallengeTutorialsApp::BindServices() {
  Declare<DisableButtons>("DisableButtons");
  Declare<EnableButtons>("EnableButtons");
  Declare<LevelStarted>("");
  Declare<LevelRestarted>("");
  Declare<LevelCompleting>("");
  Declare<LevelFailing>("");
  Declare<LevelCreated>("");
  levelProvider = levels.Make(
      Corvath::Saves::testing::DetachedServices(std::make_shared<Corvath::Saves::testing::CountingScheduler>()));
  // The provider is prepared and the flow set to sort before the provider is bound, so nothing
  // gets it from the container in an earlier state.
  levelProvider->PrepareInitial();
  levels.signals->Fire<Flow::SwitchToSort>();
  // Every flag set in these three records is true, so a test of a switched-off tutorial has to
  // clear its flag itself. The leading braces leave the first part of each record at its defaults.
  configs->TutorialsConfig.challengesTutorialConfig = {{}, true, true, true, true};
  configs->TutorialsConfig.limitedMovesSystemTutorialConfig = {{}, true, 1};
  configs->TutorialsConfig.limitedTimeSystemTutorialConfig = {{}, true, 2};
  engine::DiContainer& container = Container();
  container.Bind<ISortTutorialField>().FromInstance(field);
  container.Bind<IChallengesSaver>().FromInstance(saves);
  // One object answers both interfaces, so the configured challenges and their availability come
  // from the same place.
  container.Bind<IChallengeLevelsLoader, IChallengeAvailabilityChecker>().FromInstance(challengeConfigs);
  container.Bind<VelloricGames::Input::IInputProvider>().FromInstance(input);
  container.Bind<Corvath::Utils::IApplicationEventsTracker>().FromInstance(applicationEvents);
  container.Bind<MordaneConfigs>().FromInstance(configs);
  // These save services are built separately from the level provider's, each with its own
  // scheduler, so work scheduled by one is not counted with the other's.
  container.Bind<RankSaver>().FromInstance(std::make_shared<RankSaver>(
      Corvath::Saves::testing::DetachedServices(std::make_shared<Corvath::Saves::testing::CountingScheduler>()),
      configs));
  container.Bind<ILevelProvider>().FromInstance(levelProvider);
  // Challenges and time attack share the provider that StartChallenge starts and StartSortLevel
  // switches off.
  container.Bind<IChallengesLevelProvider, ITimeAttackLevelProvider>().FromInstance(levels.challenges);
}

// Traces these four signals with their contents, so a test can tell apart two signals of the same
// type. A page tutorial started at step 2 is written as ChallengesPageTutorialStarted{2}.
void ChallengeTutorialsApp::TracePayloads() {
  TraceAs<ChallengeLevelTutorialStarted>([](const ChallengeLevelTutorialStarted& started) {
    return "ChallengeLevelTutorialStarted{" + std::to_string(started.Level) + "}";
  });
  TraceAs<ChallengeLevelTutorialEnded>([](const ChallengeLevelTutorialEnded& ended) {
    return "ChallengeLevelTutorialEnded{" + std::to_string(ended.Level) + "," + ended.Result + "}";
  });
  TraceAs<ChallengesPageTutorialStarted>([](const ChallengesPageTutorialStarted& started) {
    return "ChallengesPageTutorialStarted{" + std::to_string(started.Step) + "}";
  });
  TraceAs<ChallengesPageTutorialEnded>([](const ChallengesPageTutorialEnded& ended) {
    return "ChallengesPageTutorialEnded{" + std::to_string(ended.Step) + "," + ended.Result + "}";
  });
}

void ChallengeTutorialsApp::StartSortLevel(int level) {
  // The challenge is switched off and the level moved before LevelStarted is fired, because a
  // listener may read the current level at once. The second frame lets objects made during the
  // first one have an update too.
  levels.challenges->active = false;
  levels.signals->Fire<Flow::SwitchToSort>();
  levelProvider->MoveTo(level);
  signals_->Fire<LevelStarted>();
  Frame();
  Frame();
}

void ChallengeTutorialsApp::StartChallenge(ChallengeLevelInfo challenge) {
  // Started before the signal for the same reason as in StartSortLevel. The challenge stays active
  // afterwards; of these two helpers only StartSortLevel clears it.
  levels.challenges->Start(challenge);
  signals_->Fire<LevelStarted>();
  Frame();
  Frame();
}

void ChallengeTutorialsApp::CreateLevel() {
  signals_->Fire<LevelCreated>();
  // Lets delays of under 0.3 seconds that begin with LevelCreated run out; a longer one is still
  // pending when this returns.
  Seconds(0.3);
  Frame();
}

ChallengesTutorial& ChallengeTutorialsApp::PlaceChallengesTutorial() {
  engine::GameObject& scene =
      app_.Engine().GetWorld().CreateObject("GameScene", std::make_unique<engine::Transform>(), nullptr);
  auto& tutorial = scene.AddComponent<ChallengesTutorial>();
  // Injected before the first frame, so the component has its services by the time it is first
  // updated.
  Container().Inject(tutorial);
  Frame();
  return tutorial;
}

void ChallengeTutorialsApp::OpenHome() {
  builder_->CreateWindow<HomeWindow>(Corvath::Ui::UiRootType::Global);
  Frame();
}

void ChallengeTutorialsApp::HideMarkers() {
  // Call OpenHome first: the window found here is used straight away.
  auto* home = builder_->FindWindow<HomeWindow>();
  // The two markers are put out of use in different ways: the buy marker is disabled while its
  // object stays active, and the play marker's whole object is deactivated. The second card
  // carries neither marker, so its button is left as it was.
  for (auto* marker : home->GetGameObject().GetComponentsInChildren<BuyChallengeButton>()) marker->SetEnabled(false);
  for (auto* marker : home->GetGameObject().GetComponentsInChildren<PlayChallengeButton>()) {
    marker->GetGameObject().SetActive(false);
  }
  Frame();
}

std::string ChallengeTutorialsApp::Stored(const std::string& key) {
  auto& store = engine::Preferences::Current();
  // Callers leave out the prefix: a key of "a" reads "local:a". A missing key and a stored empty
  // string both come back empty, so this cannot tell them apart.
  return store.HasKey("local:" + key) ? store.GetString("local:" + key) : "";
}

}  // namespace Game::testing
