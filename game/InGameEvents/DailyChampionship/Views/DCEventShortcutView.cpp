/*
 * Keeps the championship's card in step with the event. Signals and Start lead to UpdateView,
 * which waits for the network date; Refresh then gathers facts, turns them into a card state and
 * writes that state to the parts. Taps on the two buttons play a scale tween and do the rest of
 * their work when it completes. Inject has to run before Awake, because Awake subscribes only when
 * the signal bus is already there.
 */
#include "game/InGameEvents/DailyChampionship/Views/DCEventShortcutView.h"

#include "engine/core/Text.h"
#include "engine/tweens/TransformTweens.h"
#include "game/InGameEvents/DailyChampionship/DCSignals.h"

namespace Game {

void DCEventTimerView::OnEnable() {
  TimerView::OnEnable();
  if (signalBus_) started_ = signalBus_->Subscribe<DCEventTimerStarted>([this] { StartTimerView(); });
}

void DCEventTimerView::OnDisable() {
  TimerView::OnDisable();
  started_.Reset();
}

// Subscribes in Start and lets go only in OnDestroy, so unlike the event timer this view still
// hears its signal while it is disabled.
void CooldownTimerView::Start() {
  if (signalBus_) started_ = signalBus_->Subscribe<DCCooldownStarted>([this] { StartTimerView(); });
}

void DCEventShortcutView::Inject(std::shared_ptr<DCSaveableComponent> championship,
                                 std::shared_ptr<DCLeaderboard> leaderboard, std::shared_ptr<IDCWindows> windows,
                                 std::shared_ptr<IGlobalDateTimeProvider> dateTime,
                                 std::shared_ptr<engine::SignalBus> signalBus) {
  championship_ = std::move(championship);
  leaderboard_ = std::move(leaderboard);
  windows_ = std::move(windows);
  // Copied, not moved, because the next line moves the parameter into the date wait.
  signalBus_ = signalBus;
  dateWait_ = std::make_unique<NetworkDateWait>(std::move(dateTime), std::move(signalBus));
}

void DCEventShortcutView::Awake() {
  if (parts_.mainButton != nullptr) {
    parts_.mainButton->OnClick().AddListener([self = engine::MakeWeak(this)] {
      if (self) self->Open();
    });
  }
  if (parts_.joinButton != nullptr) {
    parts_.joinButton->OnClick().AddListener([self = engine::MakeWeak(this)] {
      if (self) self->Join();
    });
  }
  if (!signalBus_) return;  // not injected: a template laid out alone
  // These callbacks capture the raw this, unlike the button listeners, so OnDestroy has to clear
  // the subscriptions.
  const auto update = [this] { UpdateView(); };
  subscriptions_.push_back(signalBus_->Subscribe<DCLeaderboardUpdated>(update));
  subscriptions_.push_back(signalBus_->Subscribe<DCEventStarted>(update));
  subscriptions_.push_back(signalBus_->Subscribe<DCLeaderboardBotsSettingsUpdated>(update));
  subscriptions_.push_back(signalBus_->Subscribe<PlayerJoinedDCEvent>(update));
}

void DCEventShortcutView::OnDestroy() {
  subscriptions_.clear();
  if (dateWait_) dateWait_->Cancel();
}

// Needs an injected championship: Open and UpdateData test for it, and Refresh runs only from the
// date wait that Inject creates. A running event "dc_a" and a card id "DC_A" count as the same
// event.
DCCardFacts DCEventShortcutView::Facts() const {
  DCCardFacts facts;
  const auto running = championship_->CurrentlyRunningEvent();
  facts.anyEventRunning = running != nullptr;
  facts.tracking = running && running->EventId && engine::EqualsIgnoringCase(*running->EventId, EventId());
  facts.playerRegistered = championship_->IsPlayerRegistered();
  for (const auto& record : championship_->Events()) {
    if (!record || !record->EventId || !engine::EqualsIgnoringCase(*record->EventId, EventId())) continue;
    facts.hasRecord = true;
    facts.started = record->IsStarted();
    facts.ended = record->IsEnded();
    // The first record with the card's id decides. With no match, hasRecord, started and ended
    // keep their defaults.
    break;
  }
  return facts;
}

void DCEventShortcutView::UpdateView() {
  // Calls made during a wait are dropped without loss, since the pending callback reads the facts
  // only when it runs.
  if (!dateWait_ || dateWait_->IsWaiting()) return;
  dateWait_->With([self = engine::MakeWeak(this)](Corvath::Saves::UtcTime now) {
    if (self) self->Refresh(now);
  });
}

void DCEventShortcutView::Refresh(Corvath::Saves::UtcTime now) {
  const DCCardFacts facts = Facts();
  ApplyState(DCCardRefreshState(facts));
  if (!facts.tracking || !facts.Joined()) return;
  if (const auto record = leaderboard_->GetPlayerRecord(now)) ShowPlace(record->Place);
}

void DCEventShortcutView::UpdateData(const std::string& title, const std::string& icon, const engine::Color& colour) {
  // JoinAfterAnimation passes these same members back in, so the assignments can be
  // self-assignments, which std::string allows.
  title_ = title;
  iconName_ = icon;
  colour_ = colour;
  if (parts_.title != nullptr) parts_.title->SetText(title);
  if (parts_.icon != nullptr) parts_.icon->SetSprite(icon);
  if (parts_.playerPlaceBg != nullptr) parts_.playerPlaceBg->SetColor(colour);
  if (championship_) ApplyState(DCCardDataState(Facts()));
}

// Shows what the state says, and restarts each count-down that is shown.
void DCEventShortcutView::ApplyState(const DCCardState& state) {
  if (parts_.eventTimer != nullptr) {
    parts_.eventTimer->GetGameObject().SetActive(state.eventCountDown);
    parts_.eventTimer->StartTimerView();
  }
  // This value and mainButtonEnabled are optional: when unset, the part keeps the state it already
  // had instead of being switched off.
  if (parts_.cooldownTimer != nullptr && state.cooldownCountDown) {
    parts_.cooldownTimer->GetGameObject().SetActive(*state.cooldownCountDown);
    parts_.cooldownTimer->StartTimerView();
  }
  if (parts_.comingSoon != nullptr) parts_.comingSoon->SetActive(state.comingSoon);
  if (parts_.joinButton != nullptr) parts_.joinButton->GetGameObject().SetActive(state.joinButton);
  if (parts_.playerPlace != nullptr) parts_.playerPlace->SetActive(state.playerPlace);
  if (parts_.mainButton != nullptr && state.mainButtonEnabled) parts_.mainButton->SetInteractable(*state.mainButtonEnabled);
}

// Place icon i stands for place i + 1; a place past the icons shows only its number.
void DCEventShortcutView::ShowPlace(int place) {
  // With three icons, place 2 turns on index 1 and turns off 0 and 2; place 5 matches none, so all
  // three go off.
  for (std::size_t i = 0; i < parts_.placeIcons.size(); ++i) {
    if (parts_.placeIcons[i] != nullptr) parts_.placeIcons[i]->SetActive(static_cast<int>(i) + 1 == place);
  }
  if (parts_.placeText != nullptr) parts_.placeText->SetText(std::to_string(place));
}

engine::Tween DCEventShortcutView::ScaleAnimation(engine::Transform& target) const {
  // Ends a tween still running on the target, so that two of them do not drive its scale at once.
  engine::Tweens::KillByTarget(target);
  return engine::TransformTweens::Scale(target, animation_.scaleTo, animation_.frameAnimDuration)
      .SetLoops(animation_.frameAnimLoops, animation_.frameAnimLoopType)
      .SetEase(animation_.frameAnimEase);
}

void DCEventShortcutView::Open() {
  if (!championship_ || !Facts().tracking) return;
  // Blocks a second tap during the tween; OpenAfterAnimation enables the button again.
  if (parts_.mainButton != nullptr) parts_.mainButton->SetInteractable(false);
  if (parts_.frame == nullptr) return OpenAfterAnimation();
  ScaleAnimation(*parts_.frame).OnComplete([self = engine::MakeWeak(this)] {
    if (self) self->OpenAfterAnimation();
  });
}

void DCEventShortcutView::OpenAfterAnimation() {
  if (parts_.mainButton != nullptr) parts_.mainButton->SetInteractable(true);
  // The facts are read again because they can change during the tween. For a player who has not
  // joined the method ends here, so neither the signal nor the interaction callback follows.
  if (!Facts().Joined()) return windows_->OpenEventStartedWindow(false);
  UpdateView();
  signalBus_->Fire<DCLeaderboardOpened>();
  if (interaction_) interaction_();
}

void DCEventShortcutView::Join() {
  if (!signalBus_) return;
  // Subscribers hear of the join before this card sets the registration, which waits for the end
  // of the tween.
  signalBus_->Fire(PlayerJoinedDCEvent{JoinDCEventResource::EventCard});
  if (parts_.joinButton == nullptr) return JoinAfterAnimation();
  ScaleAnimation(parts_.joinButton->GetTransform()).OnComplete([self = engine::MakeWeak(this)] {
    if (self) self->JoinAfterAnimation();
  });
}

void DCEventShortcutView::JoinAfterAnimation() {
  UpdateData(title_, iconName_, colour_);
  // Has to follow UpdateData: that call works from facts read before the registration below, so
  // its state may still show the join button.
  if (parts_.joinButton != nullptr) parts_.joinButton->GetGameObject().SetActive(false);
  championship_->SetPlayerRegisteredOnEvent(true);
  signalBus_->Fire<DCLeaderboardOpened>();
  if (interaction_) interaction_();
}

}  // namespace Game
