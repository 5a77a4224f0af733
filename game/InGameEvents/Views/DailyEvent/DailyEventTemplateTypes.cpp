/*
 * Lets JSON templates create the daily event's components by name and fill them in.
 * RegisterDailyEventTemplates pairs each template name with a component type and a configure
 * function. That function receives the component, its JSON properties and a context for finding
 * other objects, then hands over one struct of parts and settings, or several in the timer's case.
 * Where a component has buttons, it also ties their clicks to the component's actions. Keys left
 * out fall back to defaults, which come either from a default-constructed struct of the view or
 * from literals written here.
 */
#include "game/InGameEvents/Views/DailyEvent/DailyEventTemplateTypes.h"

#include "engine/templates/JsonMath.h"
#include "framework/Shared/Ui/TemplateButtons.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "game/InGameEvents/InGameEventViews.h"
#include "game/InGameEvents/Views/DailyEvent/DailyEventBadges.h"
#include "game/InGameEvents/Views/DailyEvent/DailyEventPageViews.h"
#include "game/InGameEvents/Views/DailyEvent/DailyEventProgressViews.h"
#include "game/InGameEvents/Views/DailyEvent/DailyEventTaskViews.h"
#include "game/InGameEvents/Views/DailyEvent/LevelCompletedDailyTasksViews.h"
#include "game/Shared/Views/GiftBox/GiftBoxWindow.h"
#include "game/Shared/Views/Reminders/Reminder.h"
#include "game/Shared/Views/TemplateParts.h"

namespace Game {
namespace {

using Corvath::Ui::OnTemplateButtonClick;
using Corvath::Ui::UiTemplateTypes;
using engine::TemplateContext;
using nlohmann::json;
namespace Parts = TemplateParts;

// T cannot be deduced from the arguments, so each call names the component type it looks for, and
// the result must convert to the field it fills.
template <class T>
T* DailyPart(const TemplateContext& context, const json& p, const char* key) {
  return Parts::Optional<T>(context, p, key);
}

// "DailyEventHomeScreen": "tasks", "warning", "loading" (objects), "warningText" (holding "{0}").
void ConfigureDailyEventHomeScreen(DailyEventHomeScreen& screen, const json& p, const TemplateContext& context) {
  // Designated initialisers must follow the order in which the struct declares its fields, here
  // and in the other SetParts calls; a field added in the wrong place does not compile.
  screen.SetParts({.tasksContainer = Parts::Object(context, p, "tasks"),
                   .warningContainer = Parts::Object(context, p, "warning"),
                   .loadingContainer = Parts::Object(context, p, "loading"),
                   .warningText = DailyPart<engine::Text>(context, p, "warningText")});
}

// "DailyEventTimerView": "timerText", "showHours", "showMinutes", "showSeconds", "atHoursText",
// "atMinutesText", "atSecondsText".
void ConfigureDailyEventTimerView(DailyEventTimerView& view, const json& p, const TemplateContext& context) {
  // The timer takes its text, its shown units and its unit names through three separate setters,
  // not through one Parts struct.
  view.SetTimerText(DailyPart<engine::Text>(context, p, "timerText"));
  // With no keys at all, hours, minutes and seconds are all shown, so a template only has to name
  // the units it wants hidden. The default applies to a missing key only: a key that is present
  // but null makes value() throw.
  view.SetShownParts({.showHours = p.value("showHours", true),
                      .showMinutes = p.value("showMinutes", true),
                      .showSeconds = p.value("showSeconds", true)});
  // Built only to read the view's own default texts, so the wording lives in one place. A template
  // that sets just "atHoursText" keeps the other two as the view declares them.
  DailyEventTimerView::Units units;
  view.SetUnits({.atHoursText = p.value("atHoursText", units.atHoursText),
                 .atMinutesText = p.value("atMinutesText", units.atMinutesText),
                 .atSecondsText = p.value("atSecondsText", units.atSecondsText)});
}

// "DailyEventWindow": "pointsAnimation", "scroll", "content", "maxTasksInViewVisible".
void ConfigureDailyEventWindow(DailyEventWindow& window, const json& p, const TemplateContext& context) {
  // The 4 repeats the default in DailyEventWindow::Parts and must change with it. As it is an int,
  // value() returns an int too, and a template value of 3.5 would be cut to 3.
  window.SetParts({.pointsAnimation = DailyPart<EventPointsClaimingAnimation>(context, p, "pointsAnimation"),
                   .scroll = DailyPart<engine::ScrollRect>(context, p, "scroll"),
                   .content = DailyPart<engine::RectTransform>(context, p, "content"),
                   .maxTasksInViewVisible = p.value("maxTasksInViewVisible", 4)});
}

// "DailyEventTaskView": the row's parts (paths), looks and durations; "claimButton", "getNowButton" and
// "getNewButton" run the row's three actions.
void ConfigureDailyEventTaskView(DailyEventTaskView& row, const json& p, const TemplateContext& context) {
  // Supplies the fallbacks for looks and durations; its null part pointers are not used. For
  // example, a template that gives only "maxViewScale" as 1.2 still gets 0.2 seconds for scaling
  // to the minimum and 0.15 for scaling back to normal. Note that DailyEventTaskView::Parts is the
  // row's struct, while a bare Parts in these functions is the namespace of lookup helpers.
  DailyEventTaskView::Parts d;
  // SetParts replaces the whole struct, so nothing from an earlier call survives: a key missing
  // from this template returns to its default. The two colours are read through value() as well,
  // which needs a JSON conversion for engine::Color to be visible here.
  row.SetParts({.title = DailyPart<engine::Text>(context, p, "title"),
                .progressBar = DailyPart<engine::Image>(context, p, "progressBar"),
                .progressText = DailyPart<engine::Text>(context, p, "progressText"),
                .claimedTaskTextColor = p.value("claimedTaskTextColor", d.claimedTaskTextColor),
                .claimButton = DailyPart<engine::Button>(context, p, "claimButton"),
                .getNowButton = DailyPart<engine::Button>(context, p, "getNowButton"),
                .getNewButton = DailyPart<engine::Button>(context, p, "getNewButton"),
                .activeBackground = DailyPart<engine::Image>(context, p, "activeBackground"),
                .collectedBackground = DailyPart<engine::Image>(context, p, "collectedBackground"),
                .taskUpdatedColor = p.value("taskUpdatedColor", d.taskUpdatedColor),
                .maxViewScale = p.value("maxViewScale", d.maxViewScale),
                .viewScalingToMinDuration = p.value("viewScalingToMinDuration", d.viewScalingToMinDuration),
                .viewScalingToMaxDuration = p.value("viewScalingToMaxDuration", d.viewScalingToMaxDuration),
                .viewScalingToNormalDuration = p.value("viewScalingToNormalDuration", d.viewScalingToNormalDuration),
                .taskUpdatedAnimDuration = p.value("taskUpdatedAnimDuration", d.taskUpdatedAnimDuration),
                .activeProgressBar = Parts::Object(context, p, "activeProgressBar"),
                .completedProgressBar = Parts::Object(context, p, "completedProgressBar"),
                .claimedButton = Parts::Object(context, p, "claimedButton"),
                .rewardContainer = Parts::Object(context, p, "rewardContainer"),
                .rewardClaimedContainer = Parts::Object(context, p, "rewardClaimedContainer"),
                .rewardAmountText = DailyPart<engine::Text>(context, p, "rewardAmountText"),
                .reminder = DailyPart<DailyEventTaskReminder>(context, p, "reminder")});
  // The "claimButton" key is used twice: above for the pointer the row keeps, and here for the
  // click. The false says that this claim did not come through a rewarded ad. The handlers capture
  // nothing and receive the row as their argument.
  OnTemplateButtonClick(context, p, "claimButton", row, [](DailyEventTaskView& self) { self.TryClaimReward(false); });
  // Unlike a claim, this action takes no flag; the row decides the rest from its own task and
  // services.
  OnTemplateButtonClick(context, p, "getNowButton", row, [](DailyEventTaskView& self) { self.TryGetNowReward(); });
  OnTemplateButtonClick(context, p, "getNewButton", row, [](DailyEventTaskView& self) { self.GetNew(); });
}

// "DailyEventProgressView": "bar", "fillDuration", "milestones", "additiveRewardsScale",
// "mainRewardAdditiveScale".
void ConfigureDailyEventProgressView(DailyEventProgressView& view, const json& p, const TemplateContext& context) {
  // The fallbacks are literals here, so this is the place to change them. Their type matters,
  // because value() returns the type of its default: 0.0f reads a float, whereas a plain 0 would
  // ask for an int and turn 0.25 into 0. The template key "milestones" fills the field
  // milestonesContainer.
  view.SetParts({.bar = DailyPart<engine::Image>(context, p, "bar"),
                 .fillDuration = p.value("fillDuration", 0.5f),
                 .milestonesContainer = DailyPart<engine::RectTransform>(context, p, "milestones"),
                 .additiveRewardsScale = p.value("additiveRewardsScale", 0.0f),
                 .mainRewardAdditiveScale = p.value("mainRewardAdditiveScale", 0.0f)});
}

// "DailyEventRewardView": "claimButton" (runs the claim), "rewardIcon", "rewardContainer", "rewardBackground",
// "infoText" (holding "{0}"), "infoTextContainer", "reminder".
void ConfigureDailyEventRewardView(DailyEventRewardView& view, const json& p, const TemplateContext& context) {
  // "rewardContainer" is looked up as a transform here, while the task row's key of the same name
  // is looked up as an object, so the two lookups are not interchangeable.
  view.SetParts({.claimButton = DailyPart<engine::Button>(context, p, "claimButton"),
                 .rewardIcon = DailyPart<engine::Image>(context, p, "rewardIcon"),
                 .rewardContainer = Parts::Transform(context, p, "rewardContainer"),
                 .rewardBackground = Parts::Object(context, p, "rewardBackground"),
                 .infoText = DailyPart<engine::Text>(context, p, "infoText"),
                 .infoTextContainer = Parts::Object(context, p, "infoTextContainer"),
                 .reminder = DailyPart<DailyEventRewardReminder>(context, p, "reminder")});
  // Uses the same key as the stored claimButton, so the button the view holds and the one that
  // triggers the claim come from one template entry.
  OnTemplateButtonClick(context, p, "claimButton", view, [](DailyEventRewardView& self) { self.ClaimReward(); });
}

// "EventPointsClaimingAnimation": "targetPoint", "maxPointsCount", "startPosDispersion".
void ConfigurePointsAnimation(EventPointsClaimingAnimation& animation, const json& p, const TemplateContext& context) {
  // Without keys, the limit is 10 points and the start positions have a dispersion of 0.
  animation.SetParts({.targetPoint = Parts::Transform(context, p, "targetPoint"),
                      .maxPointsCount = p.value("maxPointsCount", 10),
                      .startPosDispersion = p.value("startPosDispersion", 0.0f)});
}

// "DailyEventPointView": "animationDuration", "movementEase", "scalingEaseStart", "scalingEaseEnd",
// "scalingDurationStartMin", "scalingDurationStartMax".
void ConfigurePointView(DailyEventPointView& point, const json& p, const TemplateContext&) {
  // A point looks up no other objects, which is why the context parameter has no name; it stays in
  // the signature to match the other configure functions. Numbers and eases both fall back to the
  // point's own defaults, the eases through Parts::Ease, which takes the default as its last
  // argument.
  DailyEventPointView::Parts d;
  point.SetParts({.animationDuration = p.value("animationDuration", d.animationDuration),
                  .movementEase = Parts::Ease(p, "movementEase", d.movementEase),
                  .scalingEaseStart = Parts::Ease(p, "scalingEaseStart", d.scalingEaseStart),
                  .scalingEaseEnd = Parts::Ease(p, "scalingEaseEnd", d.scalingEaseEnd),
                  .scalingDurationStartMin = p.value("scalingDurationStartMin", d.scalingDurationStartMin),
                  .scalingDurationStartMax = p.value("scalingDurationStartMax", d.scalingDurationStartMax)});
}

// "LevelCompletedDailyTaskView": the row's parts (paths), counts, durations and eases; "claimButton" claims.
void ConfigureLevelCompletedRow(LevelCompletedDailyTaskView& row, const json& p, const TemplateContext& context) {
  // Holds this row's defaults, separate from those of the page's task row; changing a duration
  // there has no effect here.
  LevelCompletedDailyTaskView::Parts d;
  // Several settings work in pairs or groups, such as minInterval with maxInterval, and each key
  // falls back on its own. A template that sets only one of a pair is therefore combined with the
  // view's default for the other, so check both values when changing one.
  row.SetParts({.startPosDispersionHor = p.value("startPosDispersionHor", d.startPosDispersionHor),
                .startPosDispersionVert = p.value("startPosDispersionVert", d.startPosDispersionVert),
                .starsCount = p.value("starsCount", d.starsCount),
                .maxStarScale = p.value("maxStarScale", d.maxStarScale),
                .scalingDuration = p.value("scalingDuration", d.scalingDuration),
                .scaleInEase = Parts::Ease(p, "scaleInEase", d.scaleInEase),
                .starMoveEase = Parts::Ease(p, "starMoveEase", d.starMoveEase),
                .starMoveDuration = p.value("starMoveDuration", d.starMoveDuration),
                .starsContainer = Parts::Transform(context, p, "starsContainer"),
                .starsTarget = Parts::Transform(context, p, "starsTarget"),
                .minInterval = p.value("minInterval", d.minInterval),
                .maxInterval = p.value("maxInterval", d.maxInterval),
                .claimButton = DailyPart<engine::Button>(context, p, "claimButton"),
                .claimEnabledBackground = DailyPart<engine::Image>(context, p, "claimEnabledBackground"),
                .claimDisabledBackground = DailyPart<engine::Image>(context, p, "claimDisabledBackground"),
                .claimButtonFadeInDuration = p.value("claimButtonFadeInDuration", d.claimButtonFadeInDuration),
                .activeTaskImage = DailyPart<engine::Image>(context, p, "activeTaskImage"),
                .completedTaskImage = DailyPart<engine::Image>(context, p, "completedTaskImage"),
                .bgFadeDuration = p.value("bgFadeDuration", d.bgFadeDuration),
                .description = DailyPart<engine::Text>(context, p, "description"),
                .progressBar = DailyPart<engine::Image>(context, p, "progressBar"),
                .checkmark = DailyPart<engine::Image>(context, p, "checkmark"),
                .progressText = DailyPart<engine::Text>(context, p, "progressText"),
                .progressAnimDuration = p.value("progressAnimDuration", d.progressAnimDuration)});
  // Takes no argument, unlike the claim on the page's row, which is told whether an ad was used.
  OnTemplateButtonClick(context, p, "claimButton", row, [](LevelCompletedDailyTaskView& self) { self.ClaimReward(); });
}

// "LevelCompletedDailyTasksViews": "viewsCount", "rows", "noTasks", "fadeInAnimDelay", "group",
// "fadeInDuration", "taskViewScaleDuration", "taskViewScaleInEase", "taskViewScaleOutEase"; "host" (the
// gift-box window that fades it in when its boxes are done).
void ConfigureLevelCompletedBlock(LevelCompletedDailyTasksViews& block, const json& p, const TemplateContext& context) {
  // Source of the fallbacks for the count, delays, durations and eases below.
  LevelCompletedDailyTasksViews::Parts d;
  // Two keys are shorter than the fields they fill: "rows" goes to rowsContainer and "noTasks" to
  // noTasksContainer.
  block.SetParts({.viewsCount = p.value("viewsCount", d.viewsCount),
                  .rowsContainer = Parts::Transform(context, p, "rows"),
                  .noTasksContainer = Parts::Object(context, p, "noTasks"),
                  .fadeInAnimDelay = p.value("fadeInAnimDelay", d.fadeInAnimDelay),
                  .group = DailyPart<engine::CanvasGroup>(context, p, "group"),
                  .fadeInDuration = p.value("fadeInDuration", d.fadeInDuration),
                  .taskViewScaleDuration = p.value("taskViewScaleDuration", d.taskViewScaleDuration),
                  .taskViewScaleInEase = Parts::Ease(p, "taskViewScaleInEase", d.taskViewScaleInEase),
                  .taskViewScaleOutEase = Parts::Ease(p, "taskViewScaleOutEase", d.taskViewScaleOutEase)});
  // The key is tested first because p is const, and reading a missing key with [] on a const JSON
  // object is undefined. A "host" that is present must be a string, or get throws.
  GiftBoxWindow* host = p.contains("host") ? context.FindComponent<GiftBoxWindow>(p["host"].get<std::string>()) : nullptr;
  // Covers both a template without "host" and a lookup that found no such window. In either case
  // the block is still configured, but nothing here will start its fade-in.
  if (host != nullptr) {
    // The listener is stored by the host, a different component that may outlive the block, so it
    // holds a weak reference and checks it on each call; a plain pointer could dangle. Each run of
    // this function adds another listener.
    host->LevelCompletedDailyTasksFadeIn().AddListener([self = engine::MakeWeak(&block)] {
      if (self) self->FadeIn();
    });
  }
}

// "DailyEventHomeButtonReminder": the reminder's fields and "button" (the way into the daily event).
void ConfigureHomeButtonReminder(DailyEventHomeButtonReminder& reminder, const json& p, const TemplateContext& context) {
  // Fills the fields common to reminders with the same function that the task and reward reminders
  // are registered with below; only the button is particular to this type.
  ConfigureReminder(reminder, p, context);
  // The button is optional: without the key the reminder still works from its common fields, but
  // no click marks the player as informed.
  if (p.contains("button")) {
    OnTemplateButtonClick(context, p, "button", reminder,
                          [](DailyEventHomeButtonReminder& self) { self.SetPlayerInformed(); });
  }
}

}  // namespace

// The quoted names are what templates refer to, so renaming one breaks the templates that use it,
// while the C++ type behind it can change freely. Call this before loading templates that use
// these names.
void RegisterDailyEventTemplates(engine::ComponentRegistry& registry) {
  // The one entry whose template name differs from its type: the page is the general
  // InGameEventPage, configured by its own static function and not by one from this namespace.
  UiTemplateTypes::RegisterInjected<InGameEventPage>(registry, "DailyEventPage", InGameEventPage::Configure);
  UiTemplateTypes::RegisterInjected<DailyEventHomeScreen>(registry, "DailyEventHomeScreen", ConfigureDailyEventHomeScreen);
  UiTemplateTypes::RegisterInjected<DailyEventTimerView>(registry, "DailyEventTimerView", ConfigureDailyEventTimerView);
  UiTemplateTypes::RegisterInjected<DailyEventWindow>(registry, "DailyEventWindow", ConfigureDailyEventWindow);
  // Rows and the window declare an Inject method for their shared services, so they take the
  // injected route; their configure functions supply only parts and settings.
  UiTemplateTypes::RegisterInjected<DailyEventTaskView>(registry, "DailyEventTaskView", ConfigureDailyEventTaskView);
  UiTemplateTypes::RegisterInjected<DailyEventProgressView>(registry, "DailyEventProgressView", ConfigureDailyEventProgressView);
  UiTemplateTypes::RegisterInjected<DailyEventRewardView>(registry, "DailyEventRewardView", ConfigureDailyEventRewardView);
  UiTemplateTypes::RegisterInjected<EventPointsClaimingAnimation>(registry, "EventPointsClaimingAnimation", ConfigurePointsAnimation);
  // Registered directly, without the injection step, as are the two reminders at the end.
  registry.Register<DailyEventPointView>("DailyEventPointView", ConfigurePointView);
  UiTemplateTypes::RegisterInjected<LevelCompletedDailyTaskView>(registry, "LevelCompletedDailyTaskView", ConfigureLevelCompletedRow);
  UiTemplateTypes::RegisterInjected<LevelCompletedDailyTasksViews>(registry, "LevelCompletedDailyTasksViews", ConfigureLevelCompletedBlock);
  UiTemplateTypes::RegisterInjected<DailyEventHomeButtonReminder>(registry, "DailyEventHomeButtonReminder", ConfigureHomeButtonReminder);
  // Both reminders share one configure function but stay separate types, because the "reminder"
  // lookups go by type: a task row asks for DailyEventTaskReminder and a milestone for
  // DailyEventRewardReminder.
  registry.Register<DailyEventTaskReminder>("DailyEventTaskReminder", ConfigureReminder);
  registry.Register<DailyEventRewardReminder>("DailyEventRewardReminder", ConfigureReminder);
}

}  // namespace Game
