// The challenges page over 200 challenges: making the cards from the packaged card template once
// (ChallengesScreen.Initialize) and refreshing them each time the home window shows again (UpdateView).

#include <benchmark/benchmark.h>

#include "engine/objects/World.h"
#include "engine/ui/RectTransform.h"
#include "game/Challenges/Views/ChallengeTemplates.h"
#include "game/Challenges/Views/ChallengesScreen.h"
#include "game/Challenges/testing/ChallengesRig.h"
#include "game/Shared/Challenges/ChallengeSignals.h"
#include "game/Shared/Currencies/Coin.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Views/testing/WindowTestApp.h"
#include "game/Shared/testing/TestWallet.h"
#include "game/SortGame/Tutorials/BuyChallengeButton.h"
#include "game/SortGame/Tutorials/PlayChallengeButton.h"

namespace {

using namespace Game;

// PageBench holds one application with the challenge services bound in its container, and both
// benchmarks take their screens from it. A screen passes through NewScreen and then Initialize,
// which makes the cards, before UpdateView has anything to refresh. The first benchmark makes and
// destroys a screen in each iteration, while the second keeps one for the whole run.
constexpr int kCards = 200;

// The page's services over the challenges rig, in an application whose container fills the cards.
struct PageBench {
  // The body runs after the default initializers below, so money already exists here although it
  // is declared last.
  PageBench() {
    RegisterChallengeTemplates(app.Components());
    app.Components().Register<BuyChallengeButton>("BuyChallengeButton");
    app.Components().Register<PlayChallengeButton>("PlayChallengeButton");
    app.Declare<ChallengeBought>();
    app.Declare<DebugUnlockEveryChallenge>();
    app.Declare<NotEnoughCoins>();
    money->Register<Coin>();
    // The challenges are configured before the loader runs, and NewScreen later hands this same
    // loader to the screen.
    rig.Configure(kCards, 1);
    rig.loader->Load();
    engine::DiContainer& c = app.Container();
    c.Bind<ChallengesSaver>().FromInstance(rig.saver);
    c.Bind<ChallengeAvailabilityChecker>().FromInstance(rig.availability);
    c.Bind<ChallengesLevelProvider>().FromInstance(rig.provider);
    c.Bind<Corvath::Wallet::IWallet>().FromInstance(std::make_shared<testing::TestWallet>());
    // This is the factory that Coin was registered in above; binding a fresh one would lose that
    // registration.
    c.Bind<Corvath::Currencies::MoneyFactory>().FromInstance(money);
  }

  ChallengesScreen& NewScreen() {
    auto factory = std::make_shared<ChallengeViewsFactory>(app.Container().Resolve<engine::TemplateStore>(),
                                                           std::make_shared<ChallengesViewSettings>(), rig.configs,
                                                           app.Container().Resolve<engine::SignalBus>());
    engine::GameObject& page = engine::RectTransform::CreateObject("Challenges");
    auto& screen = page.AddComponent<ChallengesScreen>();
    screen.Inject(app.Container().Resolve<engine::SignalBus>(), factory, rig.loader);
    screen.SetParts(&page, nullptr);
    return screen;
  }
  // The frame runs inside the caller's paused stretch, so whatever the engine does in the frame
  // after a destroy stays out of the measured time.
  void Destroy(ChallengesScreen& screen) {
    engine::Destroy(screen.GetGameObject());
    app.Engine().Frame();
  }

  // Members are destroyed in reverse order, so the application outlives the rig whose services its
  // container was given.
  testing::WindowTestApp app{"UI/ChallengeView"};
  testing::ChallengesRig rig;
  std::shared_ptr<Corvath::Currencies::MoneyFactory> money = std::make_shared<Corvath::Currencies::MoneyFactory>();
};

void BM_ChallengesScreenInitialize(benchmark::State& state) {
  PageBench bench;
  for (auto _ : state) {
    // Making the page and its factory is left out of the timing; only Initialize is measured.
    state.PauseTiming();
    ChallengesScreen& screen = bench.NewScreen();
    state.ResumeTiming();
    screen.Initialize();
    state.PauseTiming();
    if (screen.Cards().size() != kCards) state.SkipWithError("not every card was made");
    bench.Destroy(screen);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ChallengesScreenInitialize)->Unit(benchmark::kMillisecond);

void BM_ChallengesScreenUpdateView(benchmark::State& state) {
  PageBench bench;
  ChallengesScreen& screen = bench.NewScreen();
  screen.Initialize();
  // Nothing changes between the calls, so this is the cost of refreshing cards whose challenges
  // stayed the same.
  for (auto _ : state) screen.UpdateView();
}
BENCHMARK(BM_ChallengesScreenUpdateView)->Unit(benchmark::kMicrosecond);

}  // namespace
