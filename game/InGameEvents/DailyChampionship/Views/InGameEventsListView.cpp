/*
 * Keeps the events page's cards in step with the configured events and their saved records. Start
 * fills the list once and then refreshes it whenever an event starts or ends. A refresh orders the
 * events, moves or creates their cards and sets the no-events text. Container visibility and the
 * final layout follow over the next frames, driven by Update through layoutStep_.
 */
#include "game/InGameEvents/DailyChampionship/Views/InGameEventsListView.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/InGameEvents/DailyChampionship/DCSignals.h"

namespace Game {
namespace {

// Matches ids without regard to case and skips null records and records without an id. The result
// points into the given vector, so it holds only while that vector is unchanged; null means no
// match.
const InGameEventsSaveComponent::Record* EventsPageRecordOf(const std::vector<InGameEventsSaveComponent::Record>& records,
                                                            const std::string& eventId) {
  for (const auto& record : records) {
    if (record && record->EventId && engine::EqualsIgnoringCase(*record->EventId, eventId)) return &record;
  }
  return nullptr;
}

bool EventsPageHasUnfinishedRecord(const std::vector<InGameEventsSaveComponent::Record>& records,
                                   const std::string& eventId) {
  const auto* record = EventsPageRecordOf(records, eventId);
  // An event with no record counts as not unfinished, so it sorts together with the ended ones.
  return record != nullptr && !(*record)->IsEnded();
}

}  // namespace

std::vector<const DCEventConfig*> DCEventsPageOrder(const std::vector<DCEventConfig>& events,
                                                    const std::optional<std::string>& nextEventId,
                                                    const std::vector<InGameEventsSaveComponent::Record>& records) {
  std::vector<const DCEventConfig*> order;
  // The order holds pointers into the caller's events, which must outlive the result and not be
  // reallocated meanwhile.
  for (const DCEventConfig& event : events) order.push_back(&event);
  const auto isNext = [&](const DCEventConfig* event) {
    return nextEventId && engine::EqualsIgnoringCase(event->Id, *nextEventId);
  };
  // With A (priority 5, unfinished record), B (priority 3, no record) and C (priority 1, next
  // event), the order is C, B, A: C wins as next, and B passes A because A is unfinished, whatever
  // their priorities. Without a next id the first rule ties for all events.
  std::stable_sort(order.begin(), order.end(), [&](const DCEventConfig* a, const DCEventConfig* b) {
    if (isNext(a) != isNext(b)) return isNext(a);
    const bool aUnfinished = EventsPageHasUnfinishedRecord(records, a->Id);
    const bool bUnfinished = EventsPageHasUnfinishedRecord(records, b->Id);
    if (aUnfinished != bUnfinished) return !aUnfinished;
    return a->Priority > b->Priority;
  });
  return order;
}

void InGameEventsListView::Inject(std::shared_ptr<DCSaveableComponent> championship,
                                  std::shared_ptr<engine::SignalBus> signalBus,
                                  std::shared_ptr<InGameEventsSaveComponent> events,
                                  std::shared_ptr<InGameEventShortcutInstanceResolver> shortcuts,
                                  std::shared_ptr<InGameEventViewResolver> eventViews,
                                  std::shared_ptr<DCConfigs> configs) {
  championship_ = std::move(championship);
  signalBus_ = std::move(signalBus);
  events_ = std::move(events);
  shortcuts_ = std::move(shortcuts);
  eventViews_ = std::move(eventViews);
  configs_ = std::move(configs);
}

void InGameEventsListView::Start() {
  if (!signalBus_) return;  // not injected: a template laid out alone
  if (parts_.noEventsAvailableText != nullptr) {
    std::string text = parts_.noEventsAvailableText->GetText();
    const auto at = text.find("{0}");
    // The 3 is the length of "{0}"; with MinLevel 5, "Reach level {0}" becomes "Reach level 5".
    // Only the first placeholder is replaced, and text without one stays as it is.
    if (at != std::string::npos) text.replace(at, 3, std::to_string(configs_->ActivationConfig.MinLevel));
    parts_.noEventsAvailableText->SetText(std::move(text));
  }
  UpdateView();
  started_ = signalBus_->Subscribe<DCEventStarted>([this] { UpdateView(); });
  ended_ = signalBus_->Subscribe<DCEventEnded>([this] { UpdateView(); });
}

void InGameEventsListView::OnEnable() { StartLayoutRoutine(); }

void InGameEventsListView::OnDestroy() {
  StopLayoutRoutine();
  started_.Reset();
  ended_.Reset();
}

void InGameEventsListView::UpdateView() {
  // Drops a layout pass still in progress, since the cards may be about to change containers;
  // UpdateInGameEventsShortcuts starts a new one from frame 1.
  StopLayoutRoutine();
  UpdateInGameEventsShortcuts();
  UpdateNoEventsText();
}

void InGameEventsListView::UpdateInGameEventsShortcuts() {
  // With no championship events the existing cards stay untouched and no layout pass is started
  // here.
  if (championship_->Events().empty()) return;
  const auto next = championship_->NextEvent();
  const auto& records = events_->InGameEvents();
  for (const DCEventConfig* event : DCEventsPageOrder(configs_->EventsConfigs.Events, next ? next->EventId : std::nullopt, records)) {
    const auto* record = EventsPageRecordOf(records, event->Id);
    // Only a started, not yet ended record puts a card in the active container; an event with no
    // record or an ended one goes under "coming soon".
    const bool isActive = record != nullptr && (*record)->IsStarted() && !(*record)->IsEnded();
    if (InGameEventShortcutView* card = GetEventShortcutByEventId(event->Id)) {
      // Reparenting on each refresh is what moves a card between the two containers when its event
      // starts or ends. If the container is not set, the card stays where it is.
      if (engine::GameObject* container = GetContainerForEvent(isActive)) card->GetTransform().SetParent(&container->GetTransform(), false);
      shortcuts_->UpdateEventShortcut(*card, InGameEventType::DailyChampionshipEvent, event->Id);
    } else {
      CreateNewEventShortcutView(InGameEventType::DailyChampionshipEvent, event->Id, isActive);
    }
  }
  // On an inactive page the pass is left to OnEnable, which starts it when the page is shown.
  if (GetGameObject().ActiveInHierarchy()) StartLayoutRoutine();
}

void InGameEventsListView::UpdateNoEventsText() {
  if (parts_.noEventsAvailableText == nullptr) return;
  const auto& records = events_->InGameEvents();
  // Ended records count too, so the text hides as soon as there is a record of a type other than
  // DailyTasksEvent.
  const bool anyEvent = std::any_of(records.begin(), records.end(), [](const auto& record) {
    return record && record->InGameEventType != InGameEventType::DailyTasksEvent;
  });
  parts_.noEventsAvailableText->GetGameObject().SetActive(!anyEvent);
}

engine::GameObject* InGameEventsListView::GetContainerForEvent(bool isActive) const {
  return isActive ? parts_.activeEventsShortcutsContainer : parts_.comingSoonEventsShortcutsContainer;
}

void InGameEventsListView::CreateNewEventShortcutView(InGameEventType eventType, const std::string& eventId, bool isActive) {
  engine::GameObject* container = GetContainerForEvent(isActive);
  InGameEventShortcutView* card =
      shortcuts_->CreateEventShortcut(eventType, eventId, container != nullptr ? &container->GetTransform() : &GetTransform());
  if (card == nullptr) return;
  // The listener copies the id and shares ownership of the resolver, so a tap does not depend on
  // this list still existing.
  card->AddInteractionListener([views = eventViews_, eventId, eventType] { views->OpenEventView(eventId, eventType); });
  eventShortcutViews_.push_back(engine::MakeWeak(card));
}

InGameEventShortcutView* InGameEventsListView::GetEventShortcutByEventId(const std::string& eventId) const {
  for (const auto& card : eventShortcutViews_) {
    // Cards are held weakly: a destroyed one is passed over, and the next refresh creates a
    // replacement for its event.
    if (card && engine::EqualsIgnoringCase(card->EventId(), eventId)) return card.Get();
  }
  return nullptr;
}

void InGameEventsListView::StartLayoutRoutine() { layoutStep_ = 1; }

// Frame 1: wait; frame 2: show the containers that hold cards; frame 3: lay the whole list out.
void InGameEventsListView::Update() {
  if (layoutStep_ == 0) return;
  // From step 1, the first Update only counts to 2, the second shows the containers and counts to
  // 3, and the third rebuilds the layout and returns to 0. Showing must precede the rebuild so
  // that newly visible containers are measured.
  if (layoutStep_ == 2) ShowContainersWithCards();
  if (layoutStep_ == 3) {
    if (parts_.mainEventsListContainer != nullptr) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*parts_.mainEventsListContainer);
    layoutStep_ = 0;
    return;
  }
  ++layoutStep_;
}

// A container shows only with more than its heading in it.
void InGameEventsListView::ShowContainersWithCards() {
  for (engine::GameObject* container : {parts_.activeEventsShortcutsContainer, parts_.comingSoonEventsShortcutsContainer}) {
    // The heading is one child, so a count of 1 hides the container and a heading plus one card,
    // 2, shows it.
    if (container != nullptr) container->SetActive(container->GetTransform().ChildCount() > 1);
  }
}

}  // namespace Game
