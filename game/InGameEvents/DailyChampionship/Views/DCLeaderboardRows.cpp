/*
 * Turns leaderboard records into row data with rewards and draws them in a pool of row views that
 * grows on demand. UpdateView finds the event's rewards set, DCLeaderboardRowsFor matches a reward
 * to each record's place, and FillRows adds missing rows, fills the needed ones and hides the
 * rest. Rows stay in the list between updates, so filling one has to overwrite what it showed
 * before.
 */
#include "game/InGameEvents/DailyChampionship/Views/DCLeaderboardRows.h"

#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"

namespace Game {

namespace {

void SetRowObjectActive(engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

}  // namespace

std::vector<DCLeaderboardRowData> DCLeaderboardRowsFor(const std::vector<DCLeaderboardRecord>& records,
                                                       const DCConfigs& configs, const std::string& rewardsSetId) {
  std::vector<DCLeaderboardRowData> rows;
  rows.reserve(records.size());
  for (const DCLeaderboardRecord& record : records) {
    DCLeaderboardRowData row{.place = record.Place, .name = record.Name, .progress = record.Progress,
                             .isPlayer = record.IsPlayer, .reward = std::nullopt};
    // A place without a reward keeps the empty optional, and ShowReward then leaves the reward
    // containers hidden.
    if (const Reward* reward = configs.GetRewardByPlace(rewardsSetId, record.Place)) {
      row.reward = DCLeaderboardRowData::PlaceReward{reward->RewardType, reward->RewardAmount};
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

void DCLeaderboardRecordView::Fill(const DCLeaderboardRowData& row) {
  if (parts_.placeText != nullptr) parts_.placeText->SetText(std::to_string(row.place));
  if (parts_.nameText != nullptr) {
    parts_.nameText->SetText(row.name);
    // Set both ways because rows are reused: one that showed the player may show somebody else
    // after the next sort.
    parts_.nameText->SetFontStyle(row.isPlayer ? engine::Text::FontStyle::Bold : engine::Text::FontStyle::Normal);
  }
  if (parts_.progressText != nullptr) parts_.progressText->SetText(std::to_string(row.progress));
  SetRowObjectActive(parts_.playerBg, row.isPlayer);
  SetRowObjectActive(parts_.playerMarker, row.isPlayer);
  for (std::size_t i = 0; i < parts_.placeIcons.size(); ++i) {
    SetRowObjectActive(parts_.placeIcons[i], static_cast<int>(i) + 1 == row.place);
  }
  ShowReward(row.reward);
}

void DCLeaderboardRecordView::ShowReward(const std::optional<DCLeaderboardRowData::PlaceReward>& reward) {
  // Hides the containers first, as the row may still show the reward of an earlier fill.
  for (const RewardIcons& icons : parts_.rewardIcons) SetRowObjectActive(icons.Container, false);
  if (!reward) return;
  for (const RewardIcons& icons : parts_.rewardIcons) {
    // The first entry of the matching type is used and the search ends there. An amount of 50 is
    // written as "+50"; a type with no entry shows no icon.
    if (icons.type != reward->type) continue;
    SetRowObjectActive(icons.Container, true);
    SetRowObjectActive(parts_.rewardBg, icons.EnableRewardBg);
    if (icons.Text != nullptr) icons.Text->SetText("+" + std::to_string(reward->amount));
    return;
  }
}

void DCLeaderboardView::SetParts(const Parts& parts) {
  rows_.clear();
  for (DCLeaderboardRecordView* row : parts.rows) rows_.push_back(engine::MakeWeak(row));
  rowsParent_ = parts.rowsParent;
}

// Prefers the parent that was set, then the parent of the first row still alive, and last this
// view itself, so new rows normally land beside those already laid out.
engine::Transform* DCLeaderboardView::RowsParent() const {
  if (rowsParent_ != nullptr) return rowsParent_;
  for (const auto& row : rows_) {
    if (row) return row->GetTransform().Parent();
  }
  return &GetTransform();
}

DCLeaderboardRecordView* DCLeaderboardView::AddRow() {
  if (templates_ == nullptr || rowTemplate_.empty()) return nullptr;
  engine::GameObject& object = templates_->Instantiate(rowTemplate_, RowsParent());
  auto* row = object.GetComponent<DCLeaderboardRecordView>();
  if (row == nullptr) {
    engine::Logger{"DailyChampionship"}.Error("The leaderboard row template \"" + rowTemplate_ + "\" holds no row");
    // The object already hangs under the rows' parent, so it is removed; rows_ has not been
    // touched yet.
    engine::Destroy(object);
    return nullptr;
  }
  rows_.push_back(engine::MakeWeak(row));
  return row;
}

void DCLeaderboardView::FillRows(const std::vector<DCLeaderboardRowData>& rows) {
  // The condition does the work. With 3 rows and 5 records it adds two. A null from AddRow must
  // end the loop, because the list would not grow and the size test would stay true; the first 3
  // records are then still shown.
  while (rows_.size() < rows.size() && AddRow() != nullptr) {
  }
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    DCLeaderboardRecordView* view = rows_[i].Get();
    if (view == nullptr) continue;
    // Surplus rows are hidden, not destroyed: with 5 rows and 3 records, indexes 3 and 4 go
    // inactive and are ready for a longer list.
    view->GetGameObject().SetActive(i < rows.size());
    if (i < rows.size()) view->Fill(rows[i]);
  }
}

}  // namespace Game

namespace Game {

void DCLeaderboardView::Inject(std::shared_ptr<DCLeaderboard> leaderboard, std::shared_ptr<DCSaveableComponent> championship,
                               std::shared_ptr<DCConfigs> configs, std::shared_ptr<DCViewsSettings> settings,
                               std::shared_ptr<engine::TemplateStore> templates,
                               std::shared_ptr<engine::SignalBus> signalBus) {
  leaderboard_ = std::move(leaderboard);
  championship_ = std::move(championship);
  configs_ = std::move(configs);
  ownedTemplates_ = std::move(templates);
  signalBus_ = std::move(signalBus);
  // Reads the store through the member, since the parameter was moved from above. SetRowTemplate
  // takes it by reference, and ownedTemplates_ holds the ownership.
  SetRowTemplate(*ownedTemplates_, settings->LeaderboardRecordViewTemplate);
}

void DCLeaderboardView::Start() {
  if (!signalBus_) return;
  // The signal carries its own date, so the rows can be redrawn without waiting for the network
  // date.
  retuned_ = signalBus_->Subscribe<DCLeaderboardBotsSettingsUpdated>(
      [this](const DCLeaderboardBotsSettingsUpdated& data) { UpdateView(data.CurrDateTime); }, Token());
}

void DCLeaderboardView::UpdateView(Corvath::Saves::UtcTime now) {
  if (!leaderboard_) return;
  auto event = championship_->CurrentlyRunningEvent();
  std::optional<std::string> eventId = event ? event->EventId : std::nullopt;
  // Once no event runs, the last passed one decides which rewards the rows show.
  if (!eventId && championship_->LastPassedEvent()) eventId = championship_->LastPassedEvent()->EventId;
  const DCEventConfig* config = eventId ? configs_->FindEventConfigIgnoringCase(*eventId) : nullptr;
  FillRows(DCLeaderboardRowsFor(leaderboard_->GetSortedLeaderboard(now), *configs_,
                                config != nullptr ? config->RewardsSetId : std::string()));
}

}  // namespace Game
