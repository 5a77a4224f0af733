/*
 * Shows and hides attention badges, limits a group of them to one, and registers template types
 * that configure components from JSON. A reminder asks its condition in UpdateState, shows its
 * view at once and starts its animations through a delayed call. The limiter schedules a single
 * delayed check that hides the shown reminders after the first. Both delayed calls hold only a
 * weak reference, so a component destroyed meanwhile is not touched.
 */
#include "game/Shared/Views/Reminders/Reminder.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "game/Shared/Views/Reminders/BumpAnimation.h"
#include "game/Shared/Views/Reminders/RemindedButton.h"
#include "game/Shared/Views/TemplateParts.h"

namespace Game {

void Reminder::UpdateState() {
  if (NeedToRemind()) {
    EnableReminder();
  } else {
    DisableReminder();
  }
}

void Reminder::EnableReminder() {
  // A repeated update while shown must not restart the delay or the animations.
  if (enabled_) return;
  enabled_ = true;
  OnReminderEnabled();
  if (parts_.view != nullptr) parts_.view->SetActive(true);
  delayedStart_.Kill();
  delayedStart_ = engine::Tweens::DelayedCall(
      parts_.enableDelay,
      [self = engine::MakeWeak(this)] {
        if (self) self->StartAnimations();
      },
      true);
}

// Runs in full even when already hidden, so the view and the animations end up off from whatever
// state they were in.
void Reminder::DisableReminder() {
  enabled_ = false;
  // Without this a badge hidden during its delay would still start its animations later.
  delayedStart_.Kill();
  if (parts_.view != nullptr) parts_.view->SetActive(false);
  for (UIAnimationComponent* animation : parts_.animations) animation->StopAnimation();
}

void Reminder::StartAnimations() {
  for (UIAnimationComponent* animation : parts_.animations) animation->StartAnimation();
}

void SingleReminderLimiter::SetReminders(std::vector<Reminder*> reminders, float delayBeforeCheck) {
  reminders_.clear();
  for (Reminder* reminder : reminders) reminders_.push_back(engine::MakeWeak(reminder));
  delayBeforeCheck_ = delayBeforeCheck;
}

// The delay is read here, so SetReminders must have run before; the list itself is read only at
// the check.
void SingleReminderLimiter::Start() {
  delayedCheck_ = engine::Tweens::DelayedCall(
      delayBeforeCheck_,
      [self = engine::MakeWeak(this)] {
        if (self) self->Check();
      },
      true);
}

void SingleReminderLimiter::Check() {
  bool kept = false;
  for (const auto& reminder : reminders_) {
    if (!reminder || !reminder->Enabled()) continue;
    // With reminders off, on, on the second is kept and the third hidden. Its condition is not
    // changed, so a later UpdateState can show it again.
    if (kept) reminder->DisableReminder();
    kept = true;
  }
}

void ConfigureReminder(Reminder& reminder, const nlohmann::json& p, const engine::TemplateContext& context) {
  reminder.SetParts({.view = TemplateParts::Object(context, p, "view"),
                     .animations = TemplateParts::List<UIAnimationComponent>(context, p, "animations"),
                     .enableDelay = p.value("enableDelay", 0.0f)});
}

void ConfigureRemindedButton(RemindedButton& button, const nlohmann::json& p, const engine::TemplateContext& context) {
  button.SetParts(TemplateParts::Optional<engine::Button>(context, p, "button"),
                  TemplateParts::Optional<BumpAnimation>(context, p, "bumpAnimation"));
}

void RegisterReminderTemplates(engine::ComponentRegistry& registry) {
  registry.Register<BumpAnimation>(
      "BumpAnimation", [](BumpAnimation& bump, const nlohmann::json& p, const engine::TemplateContext&) {
        // Starts from the struct's defaults, so a field absent from the template keeps its
        // default, such as a duration of 0.2.
        BumpAnimation::Timing timing;
        timing.scaleCoefficient = p.value("scaleCoefficient", timing.scaleCoefficient);
        timing.duration = p.value("duration", timing.duration);
        timing.ease = TemplateParts::Ease(p, "ease", timing.ease);
        timing.delay = p.value("delay", timing.delay);
        bump.SetTiming(timing);
      });
  Corvath::Ui::UiTemplateTypes::RegisterInjected<RemindedButton>(registry, "RemindedButton", ConfigureRemindedButton);
  registry.Register<SingleReminderLimiter>(
      "SingleReminderLimiter",
      [](SingleReminderLimiter& limiter, const nlohmann::json& p, const engine::TemplateContext& context) {
        limiter.SetReminders(TemplateParts::List<Reminder>(context, p, "reminders"), p.value("delayBeforeCheck", 0.0f));
      });
}

}  // namespace Game
