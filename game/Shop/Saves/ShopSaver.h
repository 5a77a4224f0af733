#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/Injection.h"
#include "framework/saves/SaveableComponent.h"
#include "game/Shop/Configs/ShopConfigs.h"
#include "game/Shop/Saves/ShopSave.h"

namespace Game::Shop {

// Owns the live "ShopSave" record. The shop items change their entries in place; on load the record is
// repaired against the configuration (dropped items, an applied item per group, moved defaults).
class ShopSaver final : public Corvath::Saves::SaveableComponent<ShopSaveComponent> {
 public:
  using Inject =
      engine::Constructor<std::shared_ptr<Corvath::Saves::SaveableServices>, std::shared_ptr<ShopConfigs>>;
  ShopSaver(std::shared_ptr<Corvath::Saves::SaveableServices> saves, std::shared_ptr<ShopConfigs> configs)
      : SaveableComponent(std::move(saves)), configs_(std::move(configs)) {}

  ShopSaveComponent Serialize() override { return save_; }
  void Deserialize(const ShopSaveComponent& save, Corvath::Saves::UtcTime lastSaveTime) override;

  // The first entry with this id (case ignored), appended empty when there is none.
  ItemSave& GetSaveForItem(std::string_view id);
  void Save() { ScheduleSave(); }

  bool IsMainTutorialPassed() const { return save_.IsMainTutorialPassed; }
  bool IsAdditionalTutorialPassed() const { return save_.IsAdditionalTutorialPassed; }
  bool IsTabWithAvailableItemsShown() const { return save_.IsFirstTabShown; }
  std::optional<Corvath::Saves::UtcTime> ShopMoreCoinsButtonTimerEndPrediction() const {
    return save_.ShopMoreCoinsButtonTimerEndPrediction;
  }
  const std::vector<std::string>& NotifiedItems() const { return save_.NotifiedItems; }

  void SetMainTutorialPassed();
  void SetAdditionalTutorialPassed();
  void SetFirstTabShown();
  // None clears it.
  void SaveShopMoreCoinsButtonTimerEndPrediction(std::optional<Corvath::Saves::UtcTime> value);
  // Appends the id (exact match) when the list lacks it.
  void SaveNotifiedItem(const std::string& id);

 protected:
  ShopSaveComponent PrepareInitialSave() override;

 private:
  void UpdateAvailableItems();
  void UpdateChangedDefaultItems();

  std::shared_ptr<ShopConfigs> configs_;
  ShopSaveComponent save_;
};

}  // namespace Game::Shop
