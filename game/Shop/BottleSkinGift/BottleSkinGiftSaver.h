#pragma once

#include <cstdint>
#include <memory>

#include "engine/di/Injection.h"
#include "framework/saves/SaveableComponent.h"
#include "game/Shop/BottleSkinGift/BottleSkinGiftSave.h"

namespace Game::Shop {

// Owns the live "BottleSkinGiftSave" record.
class BottleSkinGiftSaver final : public Corvath::Saves::SaveableComponent<BottleSkinGiftSave> {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Saves::SaveableServices>>;
  explicit BottleSkinGiftSaver(std::shared_ptr<Corvath::Saves::SaveableServices> saves)
      : SaveableComponent(std::move(saves)) {}

  BottleSkinGiftSave Serialize() override { return save_; }
  void Deserialize(const BottleSkinGiftSave& save, Corvath::Saves::UtcTime) override { save_ = save; }

  float CurrentProgress() const { return save_.BottleSkinGiftProgress; }
  std::int32_t GiftedSkinsCounter() const { return save_.GiftedSkinsCounter; }
  void SaveProgress(float newProgress);
  void SaveGiftedSkinsCounter(std::int32_t newGiftedSkinsCount);

 private:
  BottleSkinGiftSave save_;
};

}  // namespace Game::Shop
