#include "app/testing/TestMode.h"

#include <signal.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "framework/Scripts/Context/AppContext.h"
#include "framework/Scripts/Context/LoadedScenes.h"
#include "framework/Shared/Ui/UiRoot.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "game/InAppPurchases/Stores/PurchaseCheckpoints.h"
#include "game/InGameEvents/DailyEvent/DailyEventSignals.h"
#include "game/Shared/RateUs/MordaneRateUsWindow.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Views/Helpers/MrecConfigsDebugPanel.h"
#include "game/Shared/Views/LevelScreen/LevelProgressWindow.h"

namespace app::testing {
namespace {

// A rank-up and a stage goal, as a level that earned both leaves them: the gift box system draws a box for
// each.
void MakeGiftBoxesPending(engine::SignalBus& signals) {
  signals.Fire(Game::RankUpdated{.Rank = 2, .RankProgressBeforeUpdate = 70, .RankProgressGoalBeforeUpdate = 100,
                                 .Score = 30});
  signals.Fire<Game::StageProgressGoalReached>();
}

// A finished jigsaw picture: its gift box is pending and the gallery asks for its window.
void FinishJigsawPicture(engine::SignalBus& signals) {
  signals.Fire(Game::PrepareGiftBox{.Source = Game::GiftSource::JigsawPuzzlePassing,
                                    .Gifts = {Game::GiftType::ShapesHint}});
  signals.Fire<Game::OpenJigsawGalleryGiftBoxWindow>();
}

// A claimed daily-event milestone of the next kind, each press another: rank points, coins, a green and a
// red gift, a booster; the daily event grants it through the live events' appliers and their windows.
void ClaimNextDailyEventMilestone(engine::SignalBus& signals, int& pressed) {
  using Game::RewardType;
  static const RewardType kinds[] = {RewardType::PurpleCoin, RewardType::GoldCoin, RewardType::GreenGift,
                                     RewardType::RedGift, RewardType::SortUndo};
  const RewardType kind = kinds[pressed++ % 5];
  signals.Fire(Game::DailyEventRewardClaimed{kind, kind == RewardType::GoldCoin ? 50.0f : 2.0f});
}

// The medium-rectangle debug panel, opened by its button from the global UI root as the developer
// interface would.
void OpenMrecConfigsDebugPanel(engine::TemplateStore& templates) {
  for (Corvath::Ui::UiRoot* root : Corvath::Core::LoadedScenes::FindAll<Corvath::Ui::UiRoot>()) {
    if (root->Type() != Corvath::Ui::UiRootType::Global || root->WindowsParent() == nullptr) continue;
    engine::GameObject& opener = engine::GameObject::Create("MrecConfigsDebugOpenButton");
    opener.GetTransform().SetParent(root->WindowsParent(), false);
    auto& button = opener.AddComponent<Game::MrecConfigsDebugOpenButton>();
    button.Inject(templates);
    button.OpenWindow();
    return;
  }
}

TestModeKeys Install(engine::DiContainer& container, engine::TemplateStore& templates) {
  auto view = container.Instantiate<Game::LevelViewProvider<TestLevel>>();
  container.Resolve<Game::ModeLevelParts>()->Register(Game::GameMode::Mordane, std::make_shared<TestModeParts>(view));
  return TestModeKeyTable({.view = view,
                           .signals = container.Resolve<engine::SignalBus>(),
                           .builder = container.Resolve<Corvath::Ui::UiBuilder>(),
                           .templates = &templates,
                           .debugPanels = container.Resolve<Corvath::DebugPanel::IDebugPanelFactory>()});
}

}  // namespace

TestModeKeys TestModeKeyTable(const TestModeServices& services) {
  const auto& view = services.view;
  const auto& signals = services.signals;
  const auto& builder = services.builder;
  engine::TemplateStore* templates = services.templates;
  return {
      {"p", [signals] { signals->Fire<Game::Flow::SwitchToMordane>(); }},
      {"w", [view] {
         if (TestLevel* level = view->Level()) level->Win();
       }},
      {"o", [view] {
         if (TestLevel* level = view->Level()) level->RunOutOfMoves();
       }},
      {"g", [signals] { MakeGiftBoxesPending(*signals); }},
      {"s", [signals] { signals->Fire<Game::OpenPauseWindow>(); }},
      {"m", [templates] { OpenMrecConfigsDebugPanel(*templates); }},
      // R restarts the level (the development hot key of the same build); U is the rate-Us window.
      {"u", [builder] { builder->CreateWindow<Game::MordaneRateUsWindow>(Corvath::Ui::UiRootType::Local); }},
      {"n", [signals] { signals->Fire<Game::NotEnoughCoins>(); }},
      {"j", [signals] { FinishJigsawPicture(*signals); }},
      {"e", [signals, pressed = std::make_shared<int>(0)] { ClaimNextDailyEventMilestone(*signals, *pressed); }},
      // What the ad panel's no-ads button fires.
      {"b", [signals] { signals->Fire<Game::ShowNoAdsOffer>(); }},
      {"k", [panels = services.debugPanels] {
         if (panels) panels->Create();
       }},
  };
}

void TestModeParts::OpenProgressWindow(Corvath::Ui::UiBuilder& builder) {
  builder.CreateWindow<Game::LevelProgressWindow>(Corvath::Ui::UiRootType::Local);
}

void TestLevel::Start() {
  started_ = signalBus_->Subscribe<Game::LevelStarted>([this] { signalBus_->Fire<Game::LevelCreated>(); });
}

void TestLevel::Win() {
  engine::Log::Info("[TestLevel] Won");
  signalBus_->Fire<Game::LevelCompleting>();
  signalBus_->Fire<Game::LevelCompletedWindowOpening>();
}

void TestLevel::RunOutOfMoves() { signalBus_->Fire<Game::OfferRevive>(); }

std::string AreaWithTestLevel(const std::string& id) {
  return R"({"name": ")" + id + R"(", "transform": {"type": "Transform"},
             "components": [{"type": "LevelArea", "areaId": ")" +
         id + R"("}, {"type": "TestLevel"}]})";
}

// MORDANE_STOP_AT_PURCHASE_STEP names a step of a delivered purchase ("delivered", "granted", "committed",
// "confirming") at which the process logs and stops itself, for a test to kill it exactly there.
void StopAtPurchaseStep() {
  const char* wanted = std::getenv("MORDANE_STOP_AT_PURCHASE_STEP");
  if (wanted == nullptr || *wanted == '\0') return;
  Game::InAppPurchases::SetPurchaseCheckpointHook([wanted = std::string(wanted)](std::string_view step) {
    if (step != wanted) return;
    engine::Log::Info("[TestMode] Stopped at the purchase step " + wanted);
    std::fflush(stderr);
    ::raise(SIGSTOP);
  });
}

void InstallTestMode(GameHost& host) {
  StopAtPurchaseStep();
  Corvath::Ui::UiTemplateTypes::RegisterInjected<TestLevel>(host.Components(), "TestLevel");
  auto keys = std::make_shared<std::optional<TestModeKeys>>();
  // The keys are read at the start of each frame, before the scripts see its input.
  host.Engine().AddFrameHook(engine::FramePhase::BeginFrame, [keys, &host, &input = host.Input().State()] {
    Corvath::Core::AppContext* app = Corvath::Core::AppContext::Current();
    if (!*keys) {
      if (app == nullptr || !app->Container().HasBinding<Game::ModeLevelParts>()) return;
      *keys = Install(app->Container(), host.Templates());
    }
    if (!input.GetKey("ctrl") || !input.GetKey("alt")) return;
    for (const TestModeKey& key : **keys) {
      if (input.GetKeyDown(key.key)) key.action();
    }
  });
}

}  // namespace app::testing
