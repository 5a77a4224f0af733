#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/templates/TemplateInstantiator.h"
#include "engine/tweens/Tween.h"
#include "game/Shared/Views/Reminders/UIAnimationComponent.h"

namespace Game {

// An attention badge on a button of the shell, shown while the subclass's condition holds. Its animations
// start a while after it appears and stop when it goes.
class Reminder : public engine::Component {
 public:
  struct Parts {
    engine::GameObject* view = nullptr;
    std::vector<UIAnimationComponent*> animations;
    float enableDelay = 0;
  };
  void SetParts(Parts parts) { parts_ = std::move(parts); }
  bool Enabled() const { return enabled_; }

  void UpdateState();
  // Nothing when already shown, so OnReminderEnabled runs once per appearance.
  void EnableReminder();
  void DisableReminder();

 protected:
  void OnEnable() override { UpdateState(); }
  void OnDestroy() override { delayedStart_.Kill(); }
  virtual bool NeedToRemind() = 0;
  // Refreshes the badge each time it appears.
  virtual void OnReminderEnabled() {}

 private:
  void StartAnimations();

  Parts parts_;
  bool enabled_ = false;
  engine::Tween delayedStart_;
};

// Keeps one badge of its group in sight: at the check, the first shown reminder (in priority order) stays
// and every later shown one is hidden. Reminders that turn on after the check are not limited.
class SingleReminderLimiter final : public engine::Component {
 public:
  void SetReminders(std::vector<Reminder*> reminders, float delayBeforeCheck);
  void Check();

 protected:
  void Start() override;
  void OnDestroy() override { delayedCheck_.Kill(); }

 private:
  std::vector<engine::WeakRef<Reminder>> reminders_;
  float delayBeforeCheck_ = 0;
  engine::Tween delayedCheck_;
};

// The template fields every reminder has: view (path), animations (paths), enableDelay; for the template
// types of the features' reminders.
void ConfigureReminder(Reminder& reminder, const nlohmann::json& properties, const engine::TemplateContext& context);
class RemindedButton;
// The template fields every reminded button has: button, bumpAnimation (paths).
void ConfigureRemindedButton(RemindedButton& button, const nlohmann::json& properties,
                             const engine::TemplateContext& context);
// "BumpAnimation": scaleCoefficient, duration, ease, delay. "RemindedButton": as ConfigureRemindedButton.
// "SingleReminderLimiter": reminders (paths, in priority order), delayBeforeCheck.
void RegisterReminderTemplates(engine::ComponentRegistry& registry);

}  // namespace Game
