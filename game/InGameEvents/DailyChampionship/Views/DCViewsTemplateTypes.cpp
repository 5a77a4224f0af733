/*
 * Connects the component names used in JSON templates to the championship's views. One function
 * puts a configurer for each name into the registry; building a template then runs that configurer
 * on the new component, with its JSON `p` and a context that turns paths into objects. A
 * configurer gathers the parts, hands them to the component, as a rule in one SetParts call, and
 * attaches click handlers. No state is kept here between calls, so the JSON and the defaults below
 * decide the outcome. A name that matches no reward kind or loop type ends in a TemplateError.
 */
#include "game/InGameEvents/DailyChampionship/Views/DCViewsTemplateTypes.h"

#include "engine/core/EnumNames.h"
#include "engine/templates/JsonMath.h"
#include "engine/ui/Button.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "game/InGameEvents/DailyChampionship/Views/DCEventShortcutView.h"
#include "game/InGameEvents/DailyChampionship/Views/DCEventWindow.h"
#include "game/InGameEvents/DailyChampionship/Views/DCInfoView.h"
#include "game/InGameEvents/DailyChampionship/Views/DCLeaderboardRows.h"
#include "game/InGameEvents/DailyChampionship/Views/DCStartEndWindows.h"
#include "game/InGameEvents/DailyChampionship/Views/EventsPageTutorialWindow.h"
#include "game/InGameEvents/DailyChampionship/Views/InGameEventsListView.h"
#include "game/InGameEvents/DailyChampionship/Views/DCPlaceView.h"
#include "game/InGameEvents/InGameEventReminders.h"
#include "game/InGameEvents/InGameEventViews.h"
#include "game/Shared/Views/TemplateParts.h"

namespace Game {
namespace {

using engine::TemplateContext;
using nlohmann::json;
namespace Parts = TemplateParts;

// The order of the entries is the order of the places: the first look belongs to place 1. A
// missing list gives an empty vector and a missing colour is white, so {"icon": "P1"} is a
// complete entry.
std::vector<PlacesSettings> DCPlacesSettingsFrom(const json& p) {
  std::vector<PlacesSettings> settings;
  for (const json& entry : p.value("placesSettings", json::array())) {
    settings.push_back({.icon = entry.value("icon", std::string()),
                        .textColor = entry.value("textColor", engine::Color::White()),
                        .additionalColor = entry.value("additionalColor", engine::Color::White())});
  }
  return settings;
}

void ConfigureDCPlaceView(DCPlaceView& view, const json& p, const TemplateContext& context) {
  // Designated initialisers must follow the order in which the parts struct declares its fields,
  // here and in the calls below; C++20 rejects any other order.
  view.SetParts({.background = Parts::Optional<engine::Image>(context, p, "background"),
                 .numberText = Parts::Optional<engine::Text>(context, p, "numberText"),
                 .playerIndicator = Parts::Object(context, p, "playerIndicator"),
                 .playerArrow = Parts::Optional<engine::Image>(context, p, "playerArrow"),
                 .placesSettings = DCPlacesSettingsFrom(p)});
}

// "rewardIcons": [{"RewardType": "GoldCoin", "EnableRewardBg": true, "Container": PATH, "Text": PATH}, ...]
std::vector<RewardIcons> DCRewardIconsFrom(const json& p, const TemplateContext& context) {
  std::vector<RewardIcons> icons;
  for (const json& entry : p.value("rewardIcons", json::array())) {
    // `RewardType` is the one key read with at(), which throws when the key is missing.
    // `EnableRewardBg` falls back to false instead.
    const json& typeValue = entry.at("RewardType");
    // A kind may be written as a number or as its name. A name that matches no enumerator leaves
    // `type` empty.
    const auto type = typeValue.is_number() ? std::optional(static_cast<RewardType>(typeValue.get<int>()))
                                            : engine::ParseEnum<RewardType>(typeValue.get<std::string>());
    // dump() prints the value as JSON, quotes included, so a misspelt name appears in the message
    // exactly as the template holds it.
    if (!type) throw engine::TemplateError("unknown reward type " + typeValue.dump());
    // Container and Text are looked up through `entry`, not `p`, because each reward kind brings
    // its own pair of paths.
    icons.push_back({.EnableRewardBg = entry.value("EnableRewardBg", false),
                     .type = *type,
                     .Container = Parts::Object(context, entry, "Container"),
                     .Text = Parts::Optional<engine::Text>(context, entry, "Text")});
  }
  return icons;
}

// The order of `placeIcons` matters: the first icon stands for place 1, the second for place 2.
// Reward icons are entries with a container each, so one row template can hold a picture per
// reward kind and show the one that fits the record.
void ConfigureDCLeaderboardRecordView(DCLeaderboardRecordView& view, const json& p, const TemplateContext& context) {
  view.SetParts({.placeText = Parts::Optional<engine::Text>(context, p, "placeText"),
                 .nameText = Parts::Optional<engine::Text>(context, p, "nameText"),
                 .progressText = Parts::Optional<engine::Text>(context, p, "progressText"),
                 .placeIcons = Parts::Objects(context, p, "placeIcons"),
                 .rewardIcons = DCRewardIconsFrom(p, context),
                 .playerBg = Parts::Object(context, p, "playerBg"),
                 .playerMarker = Parts::Object(context, p, "playerMarker"),
                 .rewardBg = Parts::Object(context, p, "rewardBg")});
}

// `rows` lists the record views the template already contains. The board can hold more records
// than these, since further rows come from a row template that is set separately through
// SetRowTemplate.
void ConfigureDCLeaderboardView(DCLeaderboardView& view, const json& p, const TemplateContext& context) {
  view.SetParts({.rows = Parts::List<DCLeaderboardRecordView>(context, p, "rows"),
                 .rowsParent = Parts::Transform(context, p, "rowsParent")});
}

// With no keys given, the loader gets autoStart false and no delay, so a template that wants it to
// start on its own has to say so.
void ConfigureDCInfoLoader(DCInfoLoader& loader, const json& p, const TemplateContext& context) {
  loader.SetParts({.parent = Parts::Transform(context, p, "parent"),
                   .autoStart = p.value("autoStart", false),
                   .delay = p.value("delay", 0.0f)});
}

// "openButtons": the buttons that open the event for the player (the bar itself).
void ConfigureDCInfoView(DCInfoView& view, const json& p, const TemplateContext& context) {
  // The listener sits on the button, which may be clicked after the view is gone. It therefore
  // holds a weak reference and checks it at each click; capturing `view` by reference could leave
  // the handler with a dangling one.
  for (engine::Button* button : Parts::List<engine::Button>(context, p, "openButtons")) {
    button->OnClick().AddListener([self = engine::MakeWeak(&view)] {
      if (self) self->OpenEventForPlayer();
    });
  }
  // The type of the default decides the type that is read. 50.0f makes `minSpace` a float; with a
  // plain 50 the JSON value 12.5 would be cut to 12.
  view.SetParts({.placesContainer = Parts::Optional<engine::RectTransform>(context, p, "placesContainer"),
                 .isLimited = p.value("isLimited", false),
                 .minSpace = p.value("minSpace", 50.0f),
                 .canvasGroup = Parts::Optional<engine::CanvasGroup>(context, p, "canvasGroup"),
                 .fadeInDuration = p.value("fadeInDuration", 0.3f)});
}

void ConfigureDCEventWindow(DCEventWindow& window, const json& p, const TemplateContext& context) {
  window.SetParts({.icon = Parts::Optional<engine::Image>(context, p, "icon"),
                   .leaderboardView = Parts::Optional<DCLeaderboardView>(context, p, "leaderboardView"),
                   .loadingGroup = Parts::Optional<engine::CanvasGroup>(context, p, "loadingGroup"),
                   .mainGroup = Parts::Optional<engine::CanvasGroup>(context, p, "mainGroup")});
  // As with the bar's buttons, a click that arrives after the window is destroyed finds `self`
  // empty and does nothing.
  for (engine::Button* button : Parts::List<engine::Button>(context, p, "closeButtons")) {
    button->OnClick().AddListener([self = engine::MakeWeak(&window)] {
      if (self) self->Close();
    });
  }
}

void ConfigureDCEventStartedWindow(DCEventStartedWindow& window, const json& p, const TemplateContext& context) {
  window.SetParts({.prizesContainer = Parts::Object(context, p, "prizesContainer"),
                   .rewardIcons = Parts::List<engine::Image>(context, p, "rewardIcons")});
  // OnButtonsClick passes the window to the handler as an argument, so these lambdas capture
  // nothing and need no weak check of their own.
  Parts::OnButtonsClick(context, p, "playButtons", window, [](DCEventStartedWindow& self) { self.PlayEvent(); });
  Parts::OnButtonsClick(context, p, "laterButtons", window, [](DCEventStartedWindow& self) { self.CloseWindow(); });
}

void ConfigureDCEventEndedWindow(DCEventEndedWindow& window, const json& p, const TemplateContext& context) {
  window.SetParts({.title = Parts::Optional<engine::Text>(context, p, "title"),
                   .icon = Parts::Optional<engine::Image>(context, p, "icon"),
                   .placeIcons = Parts::Objects(context, p, "placeIcons"),
                   .placeText = Parts::Optional<engine::Text>(context, p, "placeText"),
                   .rewardImage = Parts::Optional<engine::Image>(context, p, "rewardImage"),
                   .rewardAmount = Parts::Optional<engine::Text>(context, p, "rewardAmount")});
  // Collect is the only action wired to clicks here. A button that is not listed under
  // `collectButtons` gets no handler from this configurer.
  Parts::OnButtonsClick(context, p, "collectButtons", window, [](DCEventEndedWindow& self) { self.Collect(); });
}

// "DCEventTimerView" / "CooldownTimerView": "timerText".
template <class T>
void ConfigureDCTimerView(T& view, const json& p, const TemplateContext& context) {
  // This fits a view type whose SetTimerText accepts the text found here. The registration picks
  // the type, so both timers share one key and one configurer.
  view.SetTimerText(Parts::Optional<engine::Text>(context, p, "timerText"));
}

// Turns the text under `key` into a loop type. A missing or empty value means the fallback. The
// match is exact: "Yoyo" is accepted, while "yoyo" throws rather than quietly taking the fallback.
engine::LoopType DCLoopTypeFrom(const json& p, const char* key, engine::LoopType fallback) {
  const std::string name = p.value(key, std::string());
  if (name == "Restart") return engine::LoopType::Restart;
  if (name == "Yoyo") return engine::LoopType::Yoyo;
  if (name == "Incremental") return engine::LoopType::Incremental;
  if (!name.empty()) throw engine::TemplateError(std::string("unknown loop type ") + name);
  return fallback;
}

// Configures a card in three steps: parts, reminder, animation. The two timers are components of
// their own type with their own registration, so the card only refers to them and their text is
// not set here.
void ConfigureDCEventShortcutView(DCEventShortcutView& card, const json& p, const TemplateContext& context) {
  card.SetParts({.title = Parts::Optional<engine::Text>(context, p, "title"),
                 .icon = Parts::Optional<engine::Image>(context, p, "icon"),
                 .playerPlaceBg = Parts::Optional<engine::Image>(context, p, "playerPlaceBg"),
                 .comingSoon = Parts::Object(context, p, "comingSoon"),
                 .eventTimer = Parts::Optional<DCEventTimerView>(context, p, "eventTimer"),
                 .cooldownTimer = Parts::Optional<CooldownTimerView>(context, p, "cooldownTimer"),
                 .mainButton = Parts::Optional<engine::Button>(context, p, "mainButton"),
                 .joinButton = Parts::Optional<engine::Button>(context, p, "joinButton"),
                 .playerPlace = Parts::Object(context, p, "playerPlace"),
                 .placeIcons = Parts::Objects(context, p, "placeIcons"),
                 .placeText = Parts::Optional<engine::Text>(context, p, "placeText"),
                 .frame = Parts::Transform(context, p, "frame")});
  card.SetReminder(Parts::Optional<InGameEventShortcutReminder>(context, p, "reminder"));
  // A default-constructed Animation supplies the fallbacks, so the default values live in that
  // struct alone. A template that gives only `scaleTo` keeps the other four values from it.
  DCEventShortcutView::Animation animation;
  card.SetAnimation({.scaleTo = p.value("scaleTo", animation.scaleTo),
                     .frameAnimDuration = p.value("frameAnimDuration", animation.frameAnimDuration),
                     .frameAnimEase = Parts::Ease(p, "frameAnimEase", animation.frameAnimEase),
                     .frameAnimLoops = p.value("frameAnimLoops", animation.frameAnimLoops),
                     .frameAnimLoopType = DCLoopTypeFrom(p, "frameAnimLoopType", animation.frameAnimLoopType)});
}

// The two shortcut containers are taken as plain objects, whereas the main list container is
// looked up as a RectTransform.
void ConfigureInGameEventsListView(InGameEventsListView& list, const json& p, const TemplateContext& context) {
  list.SetParts(
      {.activeEventsShortcutsContainer = Parts::Object(context, p, "activeEventsShortcutsContainer"),
       .comingSoonEventsShortcutsContainer = Parts::Object(context, p, "comingSoonEventsShortcutsContainer"),
       .mainEventsListContainer = Parts::Optional<engine::RectTransform>(context, p, "mainEventsListContainer"),
       .noEventsAvailableText = Parts::Optional<engine::Text>(context, p, "noEventsAvailableText")});
}

// "EventsPageTutorialWindow": "gotItButton" (hidden until the leaderboard shows), "gotItButtons"; it fades in
// by the AlphaFader on its own object.
void ConfigureEventsPageTutorialWindow(EventsPageTutorialWindow& window, const json& p,
                                       const TemplateContext& context) {
  window.SetParts({.fader = window.GetGameObject().GetComponent<AlphaFader>(),
                   .gotItButton = Parts::Optional<engine::Button>(context, p, "gotItButton")});
  // Clicks are wired through the list `gotItButtons` only. A button named just under `gotItButton`
  // becomes a part of the window but gets no click handler here, so a template normally names it
  // under both keys.
  Parts::OnButtonsClick(context, p, "gotItButtons", window, [](EventsPageTutorialWindow& self) { self.TryClose(); });
}

}  // namespace

// Has to run on a registry before templates that use these types are built from it. Each string is
// the "type" value written in the JSON, so renaming one breaks the templates that use it.
void RegisterDailyChampionshipViewTemplates(engine::ComponentRegistry& registry) {
  using Corvath::Ui::UiTemplateTypes;
  registry.Register<DCPlaceView>("DCPlaceView", ConfigureDCPlaceView);
  registry.Register<DCLeaderboardRecordView>("DCLeaderboardRecordView", ConfigureDCLeaderboardRecordView);
  UiTemplateTypes::RegisterInjected<DCLeaderboardView>(registry, "DCLeaderboardView", ConfigureDCLeaderboardView);
  UiTemplateTypes::RegisterInjected<DCInfoView>(registry, "DCInfoView", ConfigureDCInfoView);
  UiTemplateTypes::RegisterInjected<DCInfoLoader>(registry, "DCInfoLoader", ConfigureDCInfoLoader);
  // Windows go through RegisterWindow, and other views through RegisterInjected or plain Register.
  // A new type has to be added by the call that fits its kind.
  UiTemplateTypes::RegisterWindow<DCEventWindow>(registry, "DCEventWindow", ConfigureDCEventWindow);
  UiTemplateTypes::RegisterWindow<DCEventStartedWindow>(registry, "DCEventStartedWindow",
                                                        ConfigureDCEventStartedWindow);
  UiTemplateTypes::RegisterWindow<DCEventEndedWindow>(registry, "DCEventEndedWindow", ConfigureDCEventEndedWindow);
  // The timer type must be spelled out in the configurer, because a template function has no
  // single address to pass on.
  UiTemplateTypes::RegisterInjected<DCEventTimerView>(registry, "DCEventTimerView",
                                                      ConfigureDCTimerView<DCEventTimerView>);
  UiTemplateTypes::RegisterInjected<CooldownTimerView>(registry, "CooldownTimerView",
                                                       ConfigureDCTimerView<CooldownTimerView>);
  UiTemplateTypes::RegisterInjected<DCEventShortcutView>(registry, "DCEventShortcutView", ConfigureDCEventShortcutView);
  // The template name has an extra "s" compared with the class, InGameEventPage, and the
  // configurer is a static member of that class.
  UiTemplateTypes::RegisterInjected<InGameEventPage>(registry, "InGameEventsPage", InGameEventPage::Configure);
  UiTemplateTypes::RegisterInjected<InGameEventsListView>(registry, "InGameEventsListView",
                                                          ConfigureInGameEventsListView);
  UiTemplateTypes::RegisterWindow<EventsPageTutorialWindow>(registry, "EventsPageTutorialWindow",
                                                            ConfigureEventsPageTutorialWindow);
  // Both reminder types use the same ConfigureReminder; only the registered name and the component
  // type differ.
  UiTemplateTypes::RegisterInjected<InGameEventShortcutReminder>(registry, "InGameEventShortcutReminder", ConfigureReminder);
  UiTemplateTypes::RegisterInjected<InGameEventsPageReminder>(registry, "InGameEventsPageReminder", ConfigureReminder);
}

}  // namespace Game
