#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/di/Injection.h"
#include "framework/saves/SaveableComponent.h"
#include "game/Shared/NoAds/NoAdsOfferSave.h"

namespace Game {

// Keeps "NoAdsOfferSave": where the remove-ads offer last showed in each mode.
class NoAdsOfferSaver final : public Corvath::Saves::SaveableComponent<NoAdsOfferSave> {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Saves::SaveableServices>>;
  using SaveableComponent::SaveableComponent;

  // The gap is measured from the total of every stored level, not from the latest one.
  bool CanShow(std::int32_t currLevel, std::int32_t levelsGap) const {
    return currLevel - GetLastSumLevel() >= levelsGap;
  }
  void SetLastOfferLevel(std::int32_t levelNum, const std::string& gameMode);
  std::int32_t GetLastSumLevel() const;

  NoAdsOfferSave Serialize() override { return save_; }
  void Deserialize(const NoAdsOfferSave& save, Corvath::Saves::UtcTime) override { save_ = save; }

 private:
  NoAdsOfferSave save_;
};

}  // namespace Game
