#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "framework/saves/SaveableComponent.h"
#include "game/Shared/GiftBox/GiftBoxSave.h"
#include "game/Shared/GiftBox/GiftBoxStatus.h"
#include "game/Shared/GiftBox/GiftBoxesCalculatorInPlayer.h"

namespace Game {

// Keeps the live "GiftBoxSave" record and saves it whenever the pending boxes change.
class GiftBoxSaver final : public Corvath::Saves::SaveableComponent<GiftBoxSave> {
 public:
  using Inject =
      engine::Constructor<std::shared_ptr<Corvath::Saves::SaveableServices>, std::shared_ptr<engine::SignalBus>,
                          std::shared_ptr<GiftBoxStatus>, std::shared_ptr<GiftBoxesCalculatorInPlayer>>;
  GiftBoxSaver(std::shared_ptr<Corvath::Saves::SaveableServices> saves, std::shared_ptr<engine::SignalBus> signalBus,
               std::shared_ptr<GiftBoxStatus> status, std::shared_ptr<GiftBoxesCalculatorInPlayer> calculator)
      : SaveableComponent(std::move(saves)),
        signalBus_(std::move(signalBus)),
        status_(std::move(status)),
        calculator_(std::move(calculator)) {}

  void Initialize() override;

  GiftBoxSave& CurrentBoxSave() { return save_; }
  void Save() { ScheduleSave(); }
  // Seeds the counters once per save from the player's progress, then hands the boxes to the status.
  void FillGiftBoxesStats();

  GiftBoxSave Serialize() override { return save_; }
  // Gift counts and box counters start at 0.
  void Deserialize(const GiftBoxSave& save, Corvath::Saves::UtcTime) override;

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<GiftBoxStatus> status_;
  std::shared_ptr<GiftBoxesCalculatorInPlayer> calculator_;
  // The status shares its list, so the record stays where it is: loading assigns into it.
  GiftBoxSave save_;
  engine::Subscription statusUpdated_;
};

}  // namespace Game
