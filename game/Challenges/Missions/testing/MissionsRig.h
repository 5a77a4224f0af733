/*
 * Puts the limited-moves, limited-time and revive-count systems on one signal bus, over a level
 * whose answers a test sets by hand. The constructor declares the signals and subscribes the
 * counters before it initializes the systems, so whatever those fire on the way up is counted too.
 * A test then starts a challenge or a plain sort level, pours, changes the status or lets time
 * pass, and reads the outcome from Fired or from the systems themselves. The systems share one
 * level, status provider and advertiser, so a single change reaches both limits.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "ads/testing/TestAdDoubles.h"
#include "engine/async/testing/FrameDriver.h"
#include "engine/di/DiContainer.h"
#include "game/Challenges/Missions/LimitedMovesSystem.h"
#include "game/Challenges/Missions/LimitedTimeSystem.h"
#include "game/Challenges/Missions/MissionLevel.h"
#include "game/Challenges/Missions/MissionStars.h"
#include "game/Challenges/testing/ChallengesRig.h"
#include "game/Shared/GameStatusProvider.h"
#include "game/Shared/Roulette/RouletteSignals.h"
#include "game/SortGame/Rules/LevelContent.h"
#include "game/SortGame/SortSignals.h"

namespace Game::testing {

// The level in play as a test sets it: a sort record and its restored state, the bottles' and the shapes
// level's completion, and the players' selections and drops fired by hand.
class TestMissionLevel final : public IMissionLevel {
 public:
  // The record stays owned by sortContent; the result is null until a test sets one.
  LevelContent* SortContent() const override { return sortContent.get(); }
  LevelContent* SortRestoredState() const override { return restored.get(); }
  bool AllBottlesCompleted() const override { return bottlesCompleted; }
  bool AllBottlesPrecompleted() const override { return bottlesPrecompleted; }
  bool ShapesLevelCompleting() const override { return shapesCompleting; }
  MissionHook OnPiecePlaced(std::function<void()> listener) override {
    return MissionHook::On(piecePlaced, std::move(listener));
  }
  MissionHook OnSelection(GameMode mode, std::function<void()> listener) override {
    // Any mode but Sort listens to figureSelected, so a test has to fire the event that matches
    // the mode.
    return MissionHook::On(mode == GameMode::Sort ? bottleSelected : figureSelected, std::move(listener));
  }

  // A plain sort record limited to `moves`, as the level building leaves it.
  void LimitSortLevel(std::int32_t moves) {
    // A fresh record drops whatever an earlier call or the test had set. A pointer taken from
    // SortContent before this call must not be used after it, as the old record goes with its last
    // owner.
    sortContent = std::make_shared<LevelContent>();
    // A limit of 5 is stored as {1, 5, 5}.
    sortContent->Parameters.Moves = {1, moves, moves};
  }

  std::shared_ptr<LevelContent> sortContent;
  std::shared_ptr<LevelContent> restored;
  bool bottlesCompleted = false;
  bool bottlesPrecompleted = false;
  bool shapesCompleting = false;
  engine::UiEvent<> piecePlaced;
  engine::UiEvent<> bottleSelected;
  engine::UiEvent<> figureSelected;
};

// The missions over the challenges' services, on the manual clock, counting the signals they fire.
struct MissionsRig {
  MissionsRig() {
    // Each instantiation of Declare has the same member-pointer type, which lets one braced list
    // hold them all; a signal added to the tests only needs an entry here.
    for (auto declare : {&MissionsRig::Declare<LevelRestarting>, &MissionsRig::Declare<LevelCompleting>,
                         &MissionsRig::Declare<LevelFailing>, &MissionsRig::Declare<LevelStarted>,
                         &MissionsRig::Declare<SwitchingToHome>, &MissionsRig::Declare<BeforeMoveToLevel>,
                         &MissionsRig::Declare<LevelNotCompleted>, &MissionsRig::Declare<RightBottleSelected>,
                         &MissionsRig::Declare<GameStatusChanged>, &MissionsRig::Declare<Flow::SwitchToSort>,
                         &MissionsRig::Declare<Flow::SwitchToMordane>, &MissionsRig::Declare<LevelCompleted>,
                         &MissionsRig::Declare<PauseGame>, &MissionsRig::Declare<ResumeGame>,
                         &MissionsRig::Declare<NoAdsOfferOpened>, &MissionsRig::Declare<NoAdsOfferClosed>,
                         &MissionsRig::Declare<RouletteWindowOpened>, &MissionsRig::Declare<RouletteWindowClosed>}) {
      (this->*declare)();
    }
    // Count declares its signal itself, so these four are left out of the list above.
    Count<DisableButtons>();
    Count<BlockInput>();
    Count<OfferRevive>();
    Count<ReviveUsed>();
    challenges.levels->Initialize();
    challenges.scenes->sort = true;
    challenges.scenes->mordane = true;
    moves->Initialize();
    clock->Initialize();
    revives->Initialize();
  }

  template <class T>
  void Declare() {
    signals->DeclareSignal<T>().OptionalSubscriber();
  }
  template <class T>
  void Count() {
    signals->DeclareSignal<T>().OptionalSubscriber();
    // The handler captures this, so a rig must stay where it was built: a copy or a move would
    // leave the counts going to the first one.
    subscriptions.push_back(signals->Subscribe<T>([this] { ++fired[std::type_index(typeid(T))]; }));
  }
  template <class T>
  int Fired() const {
    // A lookup without insertion keeps this const and gives 0 for a signal that was never fired,
    // or never counted.
    const auto found = fired.find(std::type_index(typeid(T)));
    return found == fired.end() ? 0 : found->second;
  }

  // Plays the challenge of the mode and mission (fires its first LevelStarting).
  void StartChallenge(GameMode mode, ChallengeType mission, std::int32_t limit, bool timeAttack = false) {
    // The number, mission and time-attack flag are set on this new config before ChallengeStarting
    // carries it to the listeners.
    auto config = std::make_shared<ChallengeConfig>(ChallengesRig::Record("c1", mode));
    config->LevelNumber = 1;
    config->Mission = {mission, limit};
    config->IsTimeAttack = timeAttack;
    signals->Fire<SwitchToChallenges>();
    signals->Fire(ChallengeStarting{config});
  }
  // Plays a plain sort level whose data limit the moves: started and on screen.
  void StartPlainSortLevel(std::int32_t moves) {
    signals->Fire<Flow::SwitchToSort>();
    // The record has to be in place before LevelStarting, so that a listener reading SortContent
    // finds the new limit.
    level->LimitSortLevel(moves);
    signals->Fire<LevelStarting>();
    signals->Fire<LevelStarted>();
  }
  void Pour(int times = 1) {
    for (int i = 0; i < times; ++i) signals->Fire(RightBottleSelected{true});
  }
  void SetStatus(GameState state) { status->UpdateStatusTo(GameStatus{state}); }
  // Frames of 0.05 s: the real-time waits and the clock's scaled time move together.
  void Wait(double seconds) {
    // Rounding in the repeated sum could leave it a hair under the target and add a frame; the
    // 1e-9 margin prevents that. Wait(0.2) runs 4 frames, Wait(0.12) runs 3 and so lasts 0.15 s,
    // and zero or less runs none.
    for (double passed = 0; passed < seconds - 1e-9; passed += 0.05) {
      frames.RunFrame(0.05);
      clock->Advance(0.05f);
    }
  }

  engine::testing::FrameDriver frames;
  ChallengesRig challenges;
  // The rig joins the bus of the challenges' services instead of making its own. Members are built
  // in the order they are declared, so challenges has to stay above this line, and the systems
  // below everything they are given.
  std::shared_ptr<engine::SignalBus> signals = challenges.signals;
  engine::DiContainer container;
  std::shared_ptr<GameStatusProvider> status = std::make_shared<GameStatusProvider>(container, signals);
  std::shared_ptr<TestMissionLevel> level = std::make_shared<TestMissionLevel>();
  std::shared_ptr<Corvath::Ads::testing::TestAdvertiser> advertiser =
      std::make_shared<Corvath::Ads::testing::TestAdvertiser>();
  std::shared_ptr<LimitedMovesSystem> moves = std::make_shared<LimitedMovesSystem>(LimitedMovesSystem::Parts{
      signals, challenges.provider, status, challenges.levels, level,
      OptionalAdvertiser({std::shared_ptr<Corvath::Ads::IAdvertiser>(advertiser)})});
  std::shared_ptr<LimitedTimeSystem> clock = std::make_shared<LimitedTimeSystem>(LimitedTimeSystem::Parts{
      signals, challenges.provider, status, level,
      OptionalAdvertiser({std::shared_ptr<Corvath::Ads::IAdvertiser>(advertiser)})});
  std::shared_ptr<ReviveCountSystem> revives = std::make_shared<ReviveCountSystem>(signals);
  std::map<std::type_index, int> fired;
  // Declared last and so destroyed first, ahead of the map that the handlers write to.
  std::vector<engine::Subscription> subscriptions;
};

}  // namespace Game::testing
