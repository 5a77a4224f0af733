#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/resources/ResourceStore.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateStore.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "framework/analytics/testing/RecordingAnalytics.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/Analytics/GameAnalyticsContext.h"
#include "game/Analytics/GameAnalyticsEventRouter.h"
#include "game/Analytics/testing/GameAnalyticsRig.h"
#include "game/Shared/testing/TestLevelParts.h"

namespace Game::testing {

// A game status the test sets.
class SettableGameStatus final : public IGameStatusProvider {
 public:
  std::shared_ptr<const GameStatus> CurrentStatus() const override { return status_; }
  void UpdateStatusTo(const GameStatus& newStatus) override { status_ = std::make_shared<GameStatus>(newStatus); }
  void Set(GameState state) { UpdateStatusTo(GameStatus{state}); }

 protected:
  engine::DiContainer& ListenerContainer() override { throw std::logic_error("no listeners in this test"); }
  void AddListener(std::shared_ptr<GameStateChangedAction>) override {}

 private:
  std::shared_ptr<const GameStatus> status_ = std::make_shared<GameStatus>(GameStatus{GameState::AtHomeScreen});
};

// The main router's shared context alone over doubles, for a family or router made by hand (GameAnalyticsRig
// makes the whole module): no window is open, so no home window is shown; the events land in a recording
// facade; the main router is there for the routers that read its last played mode.
struct AnalyticsContextRig {
  LevelProviderParts parts;
  std::shared_ptr<engine::SignalBus> signals = parts.signals;
  std::shared_ptr<TestChallenges> challenges = parts.challenges;
  std::shared_ptr<LevelProvider> levels = parts.Make(
      Corvath::Saves::testing::DetachedServices(std::make_shared<Corvath::Saves::testing::CountingScheduler>()));
  std::shared_ptr<SettableGameStatus> status = std::make_shared<SettableGameStatus>();
  std::shared_ptr<RigChallengesSaver> challengesSave = std::make_shared<RigChallengesSaver>();
  std::shared_ptr<Corvath::Analytics::testing::RecordingAnalytics> analytics =
      std::make_shared<Corvath::Analytics::testing::RecordingAnalytics>();
  engine::ResourceStore resources{engine::ResourceStore::PackagedRoot()};
  engine::ComponentRegistry registry;
  engine::TemplateStore templates{resources, registry};
  std::shared_ptr<Corvath::Ui::UiBuilder> windows = std::make_shared<Corvath::Ui::UiBuilder>(templates);
  std::shared_ptr<GameAnalyticsContext> context = std::make_shared<GameAnalyticsContext>(
      analytics, signals, levels, status, challenges, challenges, challengesSave, std::make_shared<MordaneConfigs>(),
      windows, engine::Lazy<Corvath::Core::IProvider<LevelTimeProvider>>{});
  std::shared_ptr<GameAnalyticsEventRouter> router = std::make_shared<GameAnalyticsEventRouter>(
      analytics, context, std::vector<std::shared_ptr<GameAnalyticsFamily>>{}, nullptr);

  // Declares each signal a family or router follows.
  template <class... TSignals>
  void Declare() {
    (signals->DeclareSignal<TSignals>().OptionalSubscriber(), ...);
  }

  // Every event sent, in order, as "tag Name {key=text:kind, ...}".
  std::vector<std::string> Sent() const {
    std::vector<std::string> sent;
    for (const auto& event : analytics->Events()) {
      std::string parameters;
      for (const auto& [key, value] : event.Parameters) {
        if (!parameters.empty()) parameters += ", ";
        parameters +=
            key + "=" + Corvath::Analytics::ToText(value) + ":" + std::string(Corvath::Analytics::KindName(value));
      }
      sent.push_back(event.Tag + " " + event.Name + " {" + parameters + "}");
    }
    return sent;
  }
};

}  // namespace Game::testing
