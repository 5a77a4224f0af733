/*
 * Runs the extra-bottle hint as a small state machine: idle, waiting on a delay, hint shown,
 * closed. Start() only subscribes; the first field event or signal leads through UpdateState() to
 * Rearm(), which starts the delay, and each later one starts it again. When the delay runs out
 * ShowHint() puts the hand on the button, and the next action reports the result and closes the
 * view. If the bottle cannot be had or the level is not in play, Rearm() closes the view without a
 * report.
 */
#include "game/SortGame/Tutorials/AdditionalFlaskTutorialView.h"

#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/tweens/Tweens.h"
#include "game/Shared/TutorialsSystem/TutorialTargets.h"
#include "game/SortGame/SortSignals.h"

namespace Game {

void AdditionalFlaskTutorialView::Inject(std::shared_ptr<engine::SignalBus> signalBus,
                                         std::shared_ptr<Corvath::Core::IProvider<SortGameWindowButtonsProvider>> buttons,
                                         std::shared_ptr<ILevelProvider> levelProvider,
                                         std::shared_ptr<ISortTutorialField> field,
                                         std::shared_ptr<IAdditionalBottleSystem> additionalBottles,
                                         std::shared_ptr<MordaneConfigs> configs,
                                         std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> advertiser,
                                         std::shared_ptr<SortTutorialsSaver> saver,
                                         std::shared_ptr<IGameStatusProvider> status,
                                         std::vector<std::shared_ptr<IRouletteWindowState>> roulette) {
  // The values follow the order in which Services declares its fields. The two vectors are
  // optional bindings: the first entry is taken, and an empty vector leaves a null pointer that
  // the later checks allow for.
  services_ = {std::move(signalBus),
               std::move(buttons),
               std::move(levelProvider),
               std::move(field),
               std::move(additionalBottles),
               std::move(configs),
               advertiser.empty() ? nullptr : std::move(advertiser.front()),
               std::move(saver),
               std::move(status),
               roulette.empty() ? nullptr : std::move(roulette.front())};
}

template <class TSignal>
void AdditionalFlaskTutorialView::UpdateStateOn() {
  subscriptions_.push_back(services_.signalBus->Subscribe<TSignal>([this] { UpdateState(); }, Token()));
}

// Nothing is armed here: a player who never acts is never hinted.
void AdditionalFlaskTutorialView::Start() {
  SetShown(clickingHand.Get(), false);
  // Without injected services nothing is subscribed, and OnDestroy() then finds no listeners to
  // remove.
  if (!services_.signalBus) return;
  ISortTutorialField& field = *services_.field;
  // The event is kept beside its listener id because an id can only be given back to the event
  // that issued it. The selection event carries a bottle index and so has another type, which is
  // why its id is held apart in selected_.
  for (engine::UiEvent<>* event : {&field.OnCubeTakenAway(), &field.OnCubePutInAnotherBottle(), &field.OnCubePut()}) {
    fieldListeners_.emplace_back(event, event->AddListener([this] { UpdateState(); }));
  }
  selected_ = field.OnBottleSelected().AddListener([this](int) { UpdateState(); });
  UpdateStateOn<RightBottleSelected>();
  UpdateStateOn<WrongBottleSelected>();
  UpdateStateOn<UndoPressed>();
  UpdateStateOn<LevelRestarting>();
  UpdateStateOn<LevelRestarted>();
  UpdateStateOn<LevelStarted>();
  UpdateStateOn<LevelStarting>();
  UpdateStateOn<LevelCompleting>();
  UpdateStateOn<LevelCompleted>();
  UpdateStateOn<LevelFailing>();
  UpdateStateOn<LevelFailed>();
  UpdateStateOn<GameStatusChanged>();
  // These last two signals go straight to HideHint(): they end a visible hint, but before it is
  // shown they neither start nor restart the delay.
  subscriptions_.push_back(
      services_.signalBus->Subscribe<PauseGame>([this] { HideHint(FlaskUsedState::No); }, Token()));
  subscriptions_.push_back(services_.signalBus->Subscribe<TryUseAdditionalBottle>(
      [this](const TryUseAdditionalBottle& use) { HideHint(StateOf(use)); }, Token()));
}

void AdditionalFlaskTutorialView::UpdateState() {
  if (IsClosing()) return;
  // An action during the hint ends it for good, since HideHint() closes the view; only before the
  // hint does an action start the wait again.
  if (isHintShown_) return HideHint(FlaskUsedState::No);
  Rearm();
}

void AdditionalFlaskTutorialView::Rearm() {
  if (isHintShown_) return;
  // The old delay goes first, so that one call at most is pending. With a wait of 5 seconds and
  // actions at 0 and 3, the hint comes at 8, not at 5.
  delayTween_.Kill();
  const std::shared_ptr<const GameStatus> status = services_.status->CurrentStatus();
  if (!ExtraBottleAvailable() || status == nullptr || status->State != GameState::LevelStarted) return EndHint();
  const float wait = services_.configs->TutorialsConfig.sortTutorialConfig.additionalFlaskTutorialWaitTime;
  delayTween_ = engine::Tweens::DelayedCall(wait, [this] { ShowHint(); }, true).SetTarget(*this);
}

bool AdditionalFlaskTutorialView::ExtraBottleAvailable() const {
  const IAdditionalBottleSystem& bottles = *services_.additionalBottles;
  if (!bottles.AbleToUseAdditionalBottle()) return false;
  // A bottle in stock is enough; with none, a rewarded ad has to be ready now. This is asked when
  // the delay starts, not again when the hint appears.
  return bottles.HaveAdditionalBottles() || (services_.advertiser && services_.advertiser->IsRewardedAdReady());
}

void AdditionalFlaskTutorialView::ShowHint() {
  if (IsClosing()) return;
  if (services_.roulette && services_.roulette->IsRouletteWindowOpen()) {
    engine::Log::Info("Cannot show hint - roulette window is currently opened.");
    // The hint is put off, not dropped: the full wait runs again, and Rearm() checks the bottle
    // and the level state anew.
    return Rearm();
  }
  const SortGameWindowButtonsProvider* buttons = services_.buttons->Instance();
  engine::RectTransform* button = buttons != nullptr ? buttons->AdditionalBottleView() : nullptr;
  if (button == nullptr) {
    engine::Log::Warning("[AdditionalFlaskTutorial]: no extra-bottle button on screen; the hint ends.");
    return EndHint();
  }
  // Counted only past the checks above, so a hint put off or ended there does not add to the saved
  // count.
  services_.saver->CountShownHint();
  isHintShown_ = true;
  SetShown(clickingHand.Get(), true);
  // The button is a UI element: its own position is its screen point on the overlay canvas.
  if (ClickingHandAnimation* hand = clickingHandAnimation.Get()) hand->PlayTapOnTargetAnimation(TutorialTargets::CentreOf(*button));
}

void AdditionalFlaskTutorialView::HideHint(FlaskUsedState state) {
  // Before the hint is shown this does nothing, so a pending delay keeps running and no signal is
  // sent.
  if (!isHintShown_ || IsClosing()) return;
  services_.signalBus->Fire(
      AdditionalFlaskTutorialSignal{services_.levelProvider->CurrentLevelNumber(), state, std::string()});
  EndHint();
}

void AdditionalFlaskTutorialView::EndHint() {
  delayTween_.Kill();
  if (ClickingHandAnimation* hand = clickingHandAnimation.Get()) hand->StopAnimation();
  SetShown(clickingHand.Get(), false);
  Close();
}

// A free bottle decides first, whatever the ad result says. Without one, an unset ad result means
// No, true means AdCompleted and false means AdUncompleted.
FlaskUsedState AdditionalFlaskTutorialView::StateOf(const TryUseAdditionalBottle& use) {
  if (use.HasFreeBottles) return FlaskUsedState::Used;
  if (!use.UsedAdSuccessfully) return FlaskUsedState::No;
  return *use.UsedAdSuccessfully ? FlaskUsedState::AdCompleted : FlaskUsedState::AdUncompleted;
}

void AdditionalFlaskTutorialView::OnDestroy() {
  // The delay and the listeners all capture this view, so they are dropped before the base class
  // finishes the destruction.
  delayTween_.Kill();
  subscriptions_.clear();
  for (const auto& [event, id] : fieldListeners_) event->RemoveListener(id);
  fieldListeners_.clear();
  if (selected_) services_.field->OnBottleSelected().RemoveListener(*selected_);
  selected_.reset();
  TutorialView::OnDestroy();
}

}  // namespace Game
