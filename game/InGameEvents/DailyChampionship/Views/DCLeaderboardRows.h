#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/signals/SignalBus.h"
#include "engine/templates/TemplateStore.h"
#include "engine/ui/Text.h"
#include "game/InGameEvents/DailyChampionship/DCConfigs.h"
#include "game/InGameEvents/DailyChampionship/DCLeaderboard.h"
#include "game/InGameEvents/DailyChampionship/DCSaveableComponent.h"
#include "game/InGameEvents/DailyChampionship/DCSettings.h"
#include "game/InGameEvents/InGameEventTypes.h"

namespace Game {

// What one leaderboard row shows: a record and the reward of its place, when the event's set has one.
struct DCLeaderboardRowData {
  struct PlaceReward {
    RewardType type = RewardType::GoldCoin;
    std::int32_t amount = 0;
  };
  int place = 0;
  std::string name;
  int progress = 0;
  bool isPlayer = false;
  std::optional<PlaceReward> reward;
};

// The rows of a sorted leaderboard, each with the reward of its place in the event's reward set.
std::vector<DCLeaderboardRowData> DCLeaderboardRowsFor(const std::vector<DCLeaderboardRecord>& records,
                                                       const DCConfigs& configs, const std::string& rewardsSetId);

// The picture of one reward kind in a row.
struct RewardIcons {
  bool EnableRewardBg = false;
  RewardType type = RewardType::GoldCoin;
  engine::GameObject* Container = nullptr;
  engine::Text* Text = nullptr;  // may be absent
};

// One row of the leaderboard window. The player's row is told apart by its background, a marker beside the
// place and a bold name, not by colour alone.
class DCLeaderboardRecordView final : public engine::Component {
 public:
  struct Parts {
    engine::Text* placeText = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* progressText = nullptr;
    std::vector<engine::GameObject*> placeIcons;  // for places 1, 2, 3, ...
    std::vector<RewardIcons> rewardIcons;
    engine::GameObject* playerBg = nullptr;
    engine::GameObject* playerMarker = nullptr;
    engine::GameObject* rewardBg = nullptr;
  };
  void SetParts(Parts parts) { parts_ = std::move(parts); }

  void Fill(const DCLeaderboardRowData& row);

 private:
  void ShowReward(const std::optional<DCLeaderboardRowData::PlaceReward>& reward);

  Parts parts_;
};

// The rows of the leaderboard window, one per record in order. The template brings some rows; more records
// get rows made from the row template, below the last row.
class DCLeaderboardView final : public engine::Component {
 public:
  struct Parts {
    std::vector<DCLeaderboardRecordView*> rows;
    engine::Transform* rowsParent = nullptr;  // where new rows go; the first row's parent when absent
  };
  void SetParts(const Parts& parts);
  void SetRowTemplate(engine::TemplateStore& templates, std::string rowTemplate) {
    templates_ = &templates;
    rowTemplate_ = std::move(rowTemplate);
  }
  void Inject(std::shared_ptr<DCLeaderboard> leaderboard, std::shared_ptr<DCSaveableComponent> championship,
              std::shared_ptr<DCConfigs> configs, std::shared_ptr<DCViewsSettings> settings,
              std::shared_ptr<engine::TemplateStore> templates, std::shared_ptr<engine::SignalBus> signalBus);

  // Fills one row per record; rows beyond the records are hidden.
  void FillRows(const std::vector<DCLeaderboardRowData>& rows);
  // The leaderboard at `now` with the rewards of the running event, or of the last passed one.
  void UpdateView(Corvath::Saves::UtcTime now);
  std::size_t RowCount() const { return rows_.size(); }
  DCLeaderboardRecordView* Row(std::size_t index) const { return rows_[index].Get(); }

 protected:
  // Follows every re-tuning of the opponents.
  void Start() override;

 private:
  DCLeaderboardRecordView* AddRow();
  engine::Transform* RowsParent() const;

  std::vector<engine::WeakRef<DCLeaderboardRecordView>> rows_;
  engine::Transform* rowsParent_ = nullptr;
  engine::TemplateStore* templates_ = nullptr;
  std::string rowTemplate_;
  std::shared_ptr<engine::TemplateStore> ownedTemplates_;
  std::shared_ptr<DCLeaderboard> leaderboard_;
  std::shared_ptr<DCSaveableComponent> championship_;
  std::shared_ptr<DCConfigs> configs_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  engine::Subscription retuned_;
};

}  // namespace Game
