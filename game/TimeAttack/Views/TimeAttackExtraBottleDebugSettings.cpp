/*
 * Ties three toggles to the debug fields of the time-attack save. OnEnable shows the saved state
 * and then starts listening; a change of any toggle runs UpdateData, which rewrites the fields
 * from the toggles or the configuration, shows the result and saves. OnDisable stops the
 * listening. The toggles are held weakly, so each use checks that they still exist, and the saver
 * must be injected before enabling or nothing is shown or heard.
 */
#include "game/TimeAttack/Views/TimeAttackExtraBottleDebugSettings.h"

namespace Game {

void TimeAttackExtraBottleDebugSettings::SetToggles(engine::Toggle* useCustomValue, engine::Toggle* isExtraBottleEnabled,
                                                    engine::Toggle* isExtraBottleForOneTry) {
  useCustomValueToggle_ = engine::MakeWeak(useCustomValue);
  isExtraBottleEnabledToggle_ = engine::MakeWeak(isExtraBottleEnabled);
  isExtraBottleForOneTryToggle_ = engine::MakeWeak(isExtraBottleForOneTry);
}

// The order fixes which slot of listening_ belongs to which toggle, so OnEnable and OnDisable must
// both go through it.
std::array<engine::Toggle*, 3> TimeAttackExtraBottleDebugSettings::Toggles() const {
  return {useCustomValueToggle_.Get(), isExtraBottleEnabledToggle_.Get(), isExtraBottleForOneTryToggle_.Get()};
}

void TimeAttackExtraBottleDebugSettings::OnEnable() {
  if (!saver_) return;
  const bool custom = saver_->CurrentSave().UseCustomExtraBottleOneRoundConfigValueDebug;
  if (engine::Toggle* toggle = useCustomValueToggle_.Get()) toggle->SetIsOnWithoutNotify(custom);
  ShowFlags(saver_->IsExtraBottleEnabled(), saver_->IsExtraBottleForOneTry(), custom);
  const std::array<engine::Toggle*, 3> toggles = Toggles();
  for (std::size_t i = 0; i < toggles.size(); ++i) {
    if (toggles[i] != nullptr) listening_[i] = toggles[i]->OnValueChanged().AddListener([this](bool on) { UpdateData(on); });
  }
}

void TimeAttackExtraBottleDebugSettings::OnDisable() {
  const std::array<engine::Toggle*, 3> toggles = Toggles();
  for (std::size_t i = 0; i < toggles.size(); ++i) {
    // A slot is empty when OnEnable found no saver or no toggle.
    if (toggles[i] != nullptr && listening_[i]) toggles[i]->OnValueChanged().RemoveListener(*listening_[i]);
    listening_[i].reset();
  }
}

// The passed value is ignored: one handler serves three toggles, so it reads their states itself.
void TimeAttackExtraBottleDebugSettings::UpdateData(bool) {
  if (!saver_) return;
  TimeAttackSave& save = saver_->CurrentSave();
  const engine::Toggle* custom = useCustomValueToggle_.Get();
  // A missing custom toggle counts as off, which brings the configuration's values back.
  save.UseCustomExtraBottleOneRoundConfigValueDebug = custom != nullptr && custom->IsOn();
  if (save.UseCustomExtraBottleOneRoundConfigValueDebug) {
    if (const engine::Toggle* oneTry = isExtraBottleForOneTryToggle_.Get()) save.IsExtraBottleForOneTryDebug = oneTry->IsOn();
    if (const engine::Toggle* enabled = isExtraBottleEnabledToggle_.Get()) save.IsExtraBottleEnabledDebug = enabled->IsOn();
  } else {
    const TimeAttackLevelConfig& config = saver_->Configs().TimeAttackLevelConfig;
    save.IsExtraBottleForOneTryDebug = config.IsExtraBottleForOneTry;
    save.IsExtraBottleEnabledDebug = config.IsExtraBottleEnabled;
  }
  ShowFlags(save.IsExtraBottleEnabledDebug, save.IsExtraBottleForOneTryDebug,
            save.UseCustomExtraBottleOneRoundConfigValueDebug);
  saver_->Save();
}

void TimeAttackExtraBottleDebugSettings::ShowFlags(bool enabled, bool oneTry, bool usable) {
  if (engine::Toggle* toggle = isExtraBottleEnabledToggle_.Get()) {
    // Set without notifying, since UpdateData calls this while listening and would otherwise be
    // entered again.
    toggle->SetIsOnWithoutNotify(enabled);
    toggle->SetInteractable(usable);
  }
  if (engine::Toggle* toggle = isExtraBottleForOneTryToggle_.Get()) {
    toggle->SetIsOnWithoutNotify(oneTry);
    toggle->SetInteractable(usable);
  }
}

}  // namespace Game
