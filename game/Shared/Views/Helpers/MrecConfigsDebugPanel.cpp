/*
 * Lets a tester change the medium rectangle settings while the game runs. Start copies the current
 * configuration into the controls and then listens to them; from there each change is written
 * straight into the shared configs_ object, or to the leaderboard setting. The open button creates
 * the panel under its own canvas.
 */
#include "game/Shared/Views/Helpers/MrecConfigsDebugPanel.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/ui/Canvas.h"
#include "framework/Scripts/Utils/StoredPreference.h"

namespace Game {

// The controls are held weakly and a missing one is skipped, so a layout may leave some out.
void MrecConfigsDebugPanel::SetControls(const Controls& controls) {
  mrecEnable_ = engine::MakeWeak(controls.mrecEnableToggle);
  withChampionshipBar_ = engine::MakeWeak(controls.showMrecWithChampionshipBarToggle);
  leaderboardBar_ = engine::MakeWeak(controls.showDcLeaderboardBarToggle);
  windowNumber_ = engine::MakeWeak(controls.levelCompleteWindowNumToShowMrecInputField);
  ruleType_ = engine::MakeWeak(controls.mrecRuleTypeDropdown);
}

void MrecConfigsDebugPanel::Start() {
  if (!configs_) return;
  // The values are shown before the listeners are added, and without notifying, so filling in the
  // controls does not write anything back.
  ShowCurrentValues();
  Listen();
}

// Creates the optional block on the first change. Showing the values uses a default copy instead,
// so merely opening the panel leaves the configuration as it was.
Corvath::Ads::AdditionalMrecConfigs& MrecConfigsDebugPanel::Additional() {
  auto& additional = configs_->General.AdditionalMrecConfigs;
  if (!additional) additional.emplace();
  return *additional;
}

void MrecConfigsDebugPanel::ShowCurrentValues() {
  const Corvath::Ads::GeneralAdsConfig& general = configs_->General;
  const Corvath::Ads::AdditionalMrecConfigs shown = general.AdditionalMrecConfigs.value_or(Corvath::Ads::AdditionalMrecConfigs{});
  if (mrecEnable_) mrecEnable_->SetIsOnWithoutNotify(general.ShowMRec);
  if (withChampionshipBar_) withChampionshipBar_->SetIsOnWithoutNotify(shown.ShowMrecWithChampionshipBar);
  if (ruleType_) ruleType_->SetValueWithoutNotify(static_cast<int>(shown.MrecRuleType));
  if (windowNumber_) windowNumber_->SetTextWithoutNotify(std::to_string(shown.LevelCompleteWindowNumToShowMrec));
  // The leaderboard toggle comes last because of this early return. Without a leaderboard object
  // it is hidden.
  if (!leaderboardBar_) return;
  leaderboardBar_->GetGameObject().SetActive(leaderboard_ != nullptr);
  if (leaderboard_) leaderboardBar_->SetIsOnWithoutNotify(leaderboard_->ShowLeaderboardBarIfPlayerNotRegistered());
}

void MrecConfigsDebugPanel::Listen() {
  const auto self = engine::MakeWeak(this);
  // The listeners keep a weak handle, so a control that outlives the panel does not call into a
  // destroyed one.
  auto onToggle = [self](engine::Toggle* toggle, void (MrecConfigsDebugPanel::*set)(bool)) {
    if (toggle != nullptr) toggle->OnValueChanged().AddListener([self, set](bool on) {
        if (self) (self.Get()->*set)(on);
      });
  };
  onToggle(mrecEnable_.Get(), &MrecConfigsDebugPanel::ToggleMrec);
  onToggle(withChampionshipBar_.Get(), &MrecConfigsDebugPanel::SetShowMrecWithChampionshipBar);
  onToggle(leaderboardBar_.Get(), &MrecConfigsDebugPanel::SetHideDcLeaderboardBar);
  if (ruleType_) ruleType_->OnValueChanged().AddListener([self](int index) {
      if (self) self->SetMrecRuleType(index);
    });
  if (windowNumber_) windowNumber_->OnValueChanged().AddListener([self](const std::string& text) {
      if (self) self->SetLevelCompleteWindowNumToShowMrec(text);
    });
}

void MrecConfigsDebugPanel::ToggleMrec(bool on) { configs_->General.ShowMRec = on; }

void MrecConfigsDebugPanel::SetMrecRuleType(int index) {
  Additional().MrecRuleType = static_cast<Corvath::Ads::MrecRuleType>(index);
}

void MrecConfigsDebugPanel::SetShowMrecWithChampionshipBar(bool on) { Additional().ShowMrecWithChampionshipBar = on; }

void MrecConfigsDebugPanel::SetLevelCompleteWindowNumToShowMrec(const std::string& text) {
  int number = 0;
  // Text that does not parse keeps the last number and does not create the optional block.
  if (Corvath::Utils::detail::ParseInt(text, number)) Additional().LevelCompleteWindowNumToShowMrec = number;
}

// Goes by its parameter and not its name: true makes the bar show.
void MrecConfigsDebugPanel::SetHideDcLeaderboardBar(bool show) {
  if (leaderboard_) leaderboard_->SetShowLeaderboardBarIfPlayerNotRegistered(show);
}

void MrecConfigsDebugPanel::Close() { engine::Destroy(GetGameObject()); }

MrecConfigsDebugPanel* MrecConfigsDebugOpenButton::OpenWindow() {
  auto* canvas = GetGameObject().GetComponentInParent<engine::Canvas>();
  // Returns null when there is no canvas above the button or no templates.
  if (canvas == nullptr || templates_ == nullptr) return nullptr;
  return templates_->Instantiate(panelTemplate_, &canvas->GetTransform()).GetComponent<MrecConfigsDebugPanel>();
}

}  // namespace Game
