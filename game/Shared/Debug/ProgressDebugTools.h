#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/prefs/Preferences.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "framework/Shared/Ui/Window.h"
#include "framework/debugpanel/DebugComponent.h"
#include "game/Shared/Configs/MordaneConfigs.h"
#include "game/Shared/Debug/StageLengthRecords.h"
#include "game/Shared/Rank/RankSaver.h"
#include "game/Shared/Rank/RankSystem.h"

namespace Game::Debug {

// The debug switch of the rank system or of the score system: it shows the
// switch in force (the record's debug value once one was set, the
// configuration's until then); a change sets the record's debug pair and saves.
template <class TSwitch>
class RankSwitchDebug : public Corvath::DebugPanel::DebugComponent {
 public:
  void Inject(std::shared_ptr<MordaneConfigs> configs, std::shared_ptr<RankSaver> saver) {
    configs_ = std::move(configs);
    saver_ = std::move(saver);
  }
  void SetToggle(engine::Toggle* toggle) { toggle_ = engine::MakeWeak(toggle); }

  void Toggle() {
    RankSave& save = saver_->CurrentSave();
    TSwitch::Use(save) = true;
    TSwitch::EnabledDebug(save) = toggle_ && toggle_->IsOn();
    saver_->Save();
  }

 protected:
  void Start() override {
    if (!toggle_) return;
    const RankSave& save = saver_->CurrentSave();
    toggle_->SetIsOnWithoutNotify(TSwitch::Use(save) ? TSwitch::EnabledDebug(save) : TSwitch::Configured(*configs_));
  }

 private:
  std::shared_ptr<MordaneConfigs> configs_;
  std::shared_ptr<RankSaver> saver_;
  engine::WeakRef<engine::Toggle> toggle_;
};

struct RankSwitchFields {
  static bool& Use(RankSave& save) { return save.UseDebugRankSystemSettings; }
  static bool Use(const RankSave& save) { return save.UseDebugRankSystemSettings; }
  static bool& EnabledDebug(RankSave& save) { return save.IsRankSystemEnabledDebug; }
  static bool EnabledDebug(const RankSave& save) { return save.IsRankSystemEnabledDebug; }
  static bool Configured(const MordaneConfigs& configs) { return configs.RankSystemConfig.IsEnabled; }
};

struct ScoreSwitchFields {
  static bool& Use(RankSave& save) { return save.UseDebugScoreSystemSettings; }
  static bool Use(const RankSave& save) { return save.UseDebugScoreSystemSettings; }
  static bool& EnabledDebug(RankSave& save) { return save.IsScoreSystemEnabledDebug; }
  static bool EnabledDebug(const RankSave& save) { return save.IsScoreSystemEnabledDebug; }
  static bool Configured(const MordaneConfigs& configs) { return configs.ScoreSystemConfig.IsEnabled; }
};

class RankSettingsDebug final : public RankSwitchDebug<RankSwitchFields> {};

class ScoreSettingsDebug final : public RankSwitchDebug<ScoreSwitchFields> {
 public:
  void ToggleScoreSystem() { Toggle(); }
};

// Adds score points to the rank progress. The amount is remembered under
// "debug_score_points" (200 on first use) only when it is added; a typed amount
// below 1 is taken as 1.
class ScorePointsDebug final : public Corvath::DebugPanel::DebugComponent {
 public:
  static constexpr std::string_view PreferenceKey = "debug_score_points";
  static constexpr std::int32_t DefaultPoints = 200;

  void Inject(std::shared_ptr<IRankSystem> rankSystem, std::shared_ptr<engine::SignalBus> signalBus);
  void SetControls(engine::InputField* inputField, engine::Text* rank, engine::Text* rankProgress);

  std::int32_t Points() const { return points_; }
  void OnEndEdit(const std::string& text);
  void AddScorePoints();
  void UpdateView();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowPoints();

  std::shared_ptr<IRankSystem> rankSystem_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  engine::WeakRef<engine::InputField> inputField_;
  engine::WeakRef<engine::Text> rank_;
  engine::WeakRef<engine::Text> rankProgress_;
  std::optional<engine::UiEvent<const std::string&>::ListenerId> listening_;
  engine::Subscription rankUpdated_;
  std::int32_t points_ = DefaultPoints;
};

// Opens the stages window.
class OpenStagesWindow final : public Corvath::DebugPanel::DebugComponent {
 public:
  void Inject(std::shared_ptr<Corvath::Ui::UiBuilder> uiBuilder) { uiBuilder_ = std::move(uiBuilder); }
  void OpenStagesSettingsWindow();

 private:
  std::shared_ptr<Corvath::Ui::UiBuilder> uiBuilder_;
};

// The custom stage length of each mode: a switch and a length, written to the mode's stage record.
class StagesSettingsDebug final : public Corvath::Ui::Window {
 public:
  struct Controls {
    engine::InputField* inputFieldSort = nullptr;
    engine::InputField* inputFieldMordane = nullptr;
    engine::Toggle* useCustomStageGapToggleSort = nullptr;
    engine::Toggle* useCustomStageGapToggleMordane = nullptr;
  };

  void Inject(std::shared_ptr<StageLengthRecords> records) { records_ = std::move(records); }
  void SetControls(const Controls& controls);

  void UpdateSort();
  void UpdateMordane();

 protected:
  void Start() override;

 private:
  // The record's switch from the toggle and, when the input holds a whole number, its custom step; then a save.
  static void ApplyToRecord(IStageLengthRecord& record, const engine::Toggle* toggle, const engine::InputField* input);
  static void Show(IStageLengthRecord& record, engine::Toggle* toggle, engine::InputField* input);

  std::shared_ptr<StageLengthRecords> records_;
  engine::WeakRef<engine::InputField> inputSort_;
  engine::WeakRef<engine::InputField> inputMordane_;
  engine::WeakRef<engine::Toggle> toggleSort_;
  engine::WeakRef<engine::Toggle> toggleMordane_;
};

}  // namespace Game::Debug
