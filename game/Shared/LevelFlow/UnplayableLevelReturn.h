#pragma once

#include <memory>
#include <string_view>

#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "framework/Shared/Ui/UiBuilder.h"

namespace Game {

// A level that cannot be built or placed (LevelCannotBePlayed) takes the player back to the home window,
// where a short message says so, instead of leaving an empty game screen.
class UnplayableLevelReturn final : public engine::IInitializable {
 public:
  static constexpr std::string_view Message = "This level cannot be played right now";

  using Inject = engine::Constructor<std::shared_ptr<engine::SignalBus>, std::shared_ptr<Corvath::Ui::UiBuilder>>;
  UnplayableLevelReturn(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<Corvath::Ui::UiBuilder> builder)
      : signalBus_(std::move(signalBus)), builder_(std::move(builder)) {}

  void Initialize() override;

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<Corvath::Ui::UiBuilder> builder_;
  engine::Subscription cannotBePlayed_;
  engine::Subscription homeOpened_;
  // On the way home: the message waits for the home window.
  bool returning_ = false;
};

}  // namespace Game
