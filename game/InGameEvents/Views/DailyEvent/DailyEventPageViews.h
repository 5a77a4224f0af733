#pragma once

#include <memory>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/templates/TemplateStore.h"
#include "engine/ui/Text.h"
#include "game/InGameEvents/DailyEvent/DailyEventConfigs.h"
#include "game/InGameEvents/DailyEvent/DailyEventLoader.h"
#include "game/InGameEvents/DailyEvent/DailyEventTimer.h"
#include "game/InGameEvents/TimerView.h"

namespace Game {

// Which of the page's three states shows: the tasks, the level warning, or loading until the event is ready.
class DailyEventHomeScreen final : public engine::Component {
 public:
  struct Parts {
    engine::GameObject* tasksContainer = nullptr;
    engine::GameObject* warningContainer = nullptr;
    engine::GameObject* loadingContainer = nullptr;
    engine::Text* warningText = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  void Inject(std::shared_ptr<DailyEventLoader> loader, std::shared_ptr<DailyEventConfigs> configs,
              std::shared_ptr<engine::SignalBus> signalBus) {
    loader_ = std::move(loader);
    configs_ = std::move(configs);
    signalBus_ = std::move(signalBus);
  }

  void UpdateView();

 protected:
  void Start() override;
  void OnDestroy() override { prepared_.Reset(); }

 private:
  Parts parts_;
  std::shared_ptr<DailyEventLoader> loader_;
  std::shared_ptr<DailyEventConfigs> configs_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  engine::Subscription prepared_;
};

// The count-down to the end of the day: each shown part's two digits followed by its unit ("01h02m05s").
class DailyEventTimerView final : public TimerView {
 public:
  struct Units {
    std::string atHoursText = "h";
    std::string atMinutesText = "m";
    std::string atSecondsText = "s";
  };
  void SetUnits(Units units) { units_ = std::move(units); }
  void Inject(std::shared_ptr<DailyEventTimer> timer, std::shared_ptr<engine::SignalBus> signalBus) {
    timer_ = std::move(timer);
    signalBus_ = std::move(signalBus);
  }

  // The hours within the day, then minutes and seconds, each with its unit.
  static std::string Text(std::int32_t seconds, const CountDownParts& parts, const Units& units);

 protected:
  const InGameEventTimer* Timer() const override { return timer_.get(); }
  void UpdateTimerText(std::int32_t seconds) override;
  void Start() override;
  void OnDestroy() override { started_.Reset(); }

 private:
  Units units_;
  std::shared_ptr<DailyEventTimer> timer_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  engine::Subscription started_;
};

}  // namespace Game
