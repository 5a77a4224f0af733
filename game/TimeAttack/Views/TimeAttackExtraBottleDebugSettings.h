#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/ui/Toggle.h"
#include "game/TimeAttack/TimeAttackSaver.h"

namespace Game {

// The debug panel's switches of the extra-bottle offer: a custom switch and, usable only while it is on, the
// offer's one-try and enabled flags, which then stand in for the configuration's. Turned off, the two take the
// configuration's values again.
class TimeAttackExtraBottleDebugSettings final : public engine::Component {
 public:
  void Inject(std::shared_ptr<TimeAttackSaver> saver) { saver_ = std::move(saver); }
  void SetToggles(engine::Toggle* useCustomValue, engine::Toggle* isExtraBottleEnabled,
                  engine::Toggle* isExtraBottleForOneTry);
  // The handler of all three toggles.
  void UpdateData(bool value);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowFlags(bool enabled, bool oneTry, bool usable);
  std::array<engine::Toggle*, 3> Toggles() const;

  std::shared_ptr<TimeAttackSaver> saver_;
  engine::WeakRef<engine::Toggle> useCustomValueToggle_;
  engine::WeakRef<engine::Toggle> isExtraBottleEnabledToggle_;
  engine::WeakRef<engine::Toggle> isExtraBottleForOneTryToggle_;
  std::array<std::optional<engine::UiEvent<bool>::ListenerId>, 3> listening_;
};

}  // namespace Game
