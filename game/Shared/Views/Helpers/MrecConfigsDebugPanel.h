#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/Advertiser/AdsConfigs.h"
#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/templates/TemplateStore.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "game/Shared/ILeaderboardBarConfig.h"

namespace Game {

// A developer panel over the medium-rectangle ad rules of the running game. It edits the live configuration
// objects in memory only: nothing is saved, and the next start reads the configuration again. Without the
// championship feature its leaderboard switch is hidden.
class MrecConfigsDebugPanel final : public engine::Component {
 public:
  struct Controls {
    engine::Toggle* mrecEnableToggle = nullptr;
    engine::Toggle* showMrecWithChampionshipBarToggle = nullptr;
    engine::Toggle* showDcLeaderboardBarToggle = nullptr;
    engine::InputField* levelCompleteWindowNumToShowMrecInputField = nullptr;
    engine::Dropdown* mrecRuleTypeDropdown = nullptr;
  };

  void Inject(std::shared_ptr<Corvath::Ads::AdsConfigs> configs,
              std::vector<std::shared_ptr<ILeaderboardBarConfig>> leaderboard) {
    configs_ = std::move(configs);
    leaderboard_ = leaderboard.empty() ? nullptr : std::move(leaderboard.front());
  }
  void SetControls(const Controls& controls);

  void ToggleMrec(bool on);
  void SetMrecRuleType(int index);
  void SetShowMrecWithChampionshipBar(bool on);
  // A text that is not a whole number changes nothing.
  void SetLevelCompleteWindowNumToShowMrec(const std::string& text);
  void SetHideDcLeaderboardBar(bool show);
  void Close();

 protected:
  // The controls show the current values first, then write back each change.
  void Start() override;

 private:
  void ShowCurrentValues();
  void Listen();
  // The medium-rectangle record, made with its defaults when the configuration has none.
  Corvath::Ads::AdditionalMrecConfigs& Additional();

  std::shared_ptr<Corvath::Ads::AdsConfigs> configs_;
  std::shared_ptr<ILeaderboardBarConfig> leaderboard_;
  engine::WeakRef<engine::Toggle> mrecEnable_;
  engine::WeakRef<engine::Toggle> withChampionshipBar_;
  engine::WeakRef<engine::Toggle> leaderboardBar_;
  engine::WeakRef<engine::InputField> windowNumber_;
  engine::WeakRef<engine::Dropdown> ruleType_;
};

// Opens the debug panel under its nearest canvas.
class MrecConfigsDebugOpenButton final : public engine::Component {
 public:
  void Inject(engine::TemplateStore& templates) { templates_ = &templates; }
  void SetPanelTemplate(std::string path) { panelTemplate_ = std::move(path); }
  // The panel made; null without a canvas above or a template.
  MrecConfigsDebugPanel* OpenWindow();

 private:
  engine::TemplateStore* templates_ = nullptr;
  std::string panelTemplate_ = "UI/MrecConfigsDebugPanel";
};

}  // namespace Game
