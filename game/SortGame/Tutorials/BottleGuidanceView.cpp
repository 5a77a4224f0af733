/*
 * Gives the sort tutorial windows their common steps: reporting start and end, blocking taps per
 * bottle, moving the hand and following bottle selection. A derived window calls these after
 * Inject(), since they use the services unchecked. Listener ids are kept from subscription until
 * DropSelection() or OnDestroy() gives them back.
 */
#include "game/SortGame/Tutorials/BottleGuidanceView.h"

#include "engine/objects/GameObject.h"
#include "game/Shared/ShellSignals.h"
#include "game/SortGame/Tutorials/SortTutorialSignals.h"

namespace Game {

void BottleGuidanceView::Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<ISortTutorialField> field,
                                std::shared_ptr<MordaneConfigs> configs, std::shared_ptr<ILevelProvider> levelProvider,
                                std::shared_ptr<Corvath::Utils::IApplicationEventsTracker> applicationEvents) {
  signalBus_ = std::move(signalBus);
  field_ = std::move(field);
  configs_ = std::move(configs);
  levelProvider_ = std::move(levelProvider);
  applicationEvents_ = std::move(applicationEvents);
}

void BottleGuidanceView::FireStarted() { signalBus_->Fire(SortTutorialStarted{levelProvider_->CurrentLevelNumber()}); }

void BottleGuidanceView::FireEnded(const char* result) {
  signalBus_->Fire(SortTutorialEnded{levelProvider_->CurrentLevelNumber(), result});
}

// On false the window is already closing, so the caller should return without touching any bottle.
// With 2 bottles and a count of 3, the taps and buttons are released before Close(), so the player
// can go on with the level.
bool BottleGuidanceView::RequireBottles(int count) {
  if (field_->BottleCount() >= count) return true;
  engine::Log::Warning("[SortTutorial]: the level has " + std::to_string(field_->BottleCount()) +
                       " bottles, the tutorial needs " + std::to_string(count) + "; it ends.");
  UnblockAll();
  signalBus_->Fire(EnableButtons{});
  Close();
  return false;
}

void BottleGuidanceView::SubscribeQuitting(std::function<void()> onQuit) {
  quitting_ = applicationEvents_->SubscribeApplicationQuitting(std::move(onQuit));
}

void BottleGuidanceView::SubscribeSelection(std::function<void(int)> onSelected, std::function<void()> onPut) {
  // One id is kept per event. Call DropSelection() before subscribing again, or the earlier ids
  // are overwritten and those listeners can no longer be removed.
  selected_ = field_->OnBottleSelected().AddListener(std::move(onSelected));
  put_ = field_->OnCubePut().AddListener(std::move(onPut));
}

void BottleGuidanceView::DropSelection() {
  if (selected_) field_->OnBottleSelected().RemoveListener(*selected_);
  if (put_) field_->OnCubePut().RemoveListener(*put_);
  // Clearing the ids makes a second call harmless, such as the one from OnDestroy() after a window
  // has dropped its selection itself.
  selected_.reset();
  put_.reset();
}

void BottleGuidanceView::SetBlocked(std::initializer_list<int> bottles, bool blocked) {
  for (const int bottle : bottles) field_->SetBlocked(bottle, blocked);
}

void BottleGuidanceView::UnblockAll() {
  for (int bottle = 0; bottle < field_->BottleCount(); ++bottle) field_->SetBlocked(bottle, false);
}

void BottleGuidanceView::PointAt(int bottle) {
  if (ClickingHandAnimation* hand = clickingHandAnimation.Get()) hand->PlayTapOnTargetAnimation(field_->PointingPosition(bottle));
}

void BottleGuidanceView::ShowCaption(bool shown) { SetShown(tutorialText.Get(), shown); }

void BottleGuidanceView::HideHand() {
  if (ClickingHandAnimation* hand = clickingHandAnimation.Get()) hand->StopAnimation();
  SetShown(clickingHand.Get(), false);
}

void BottleGuidanceView::RepeatDisableButtons() {
  After(ButtonsDisableRepeat, [this] { signalBus_->Fire(DisableButtons{}); });
}

void BottleGuidanceView::OnDestroy() {
  // The field is null when Inject() never ran. A quitting id exists only after a subscription, so
  // the event tracker is set whenever it is used here.
  if (field_) DropSelection();
  if (quitting_) applicationEvents_->UnsubscribeApplicationQuitting(*quitting_);
  quitting_.reset();
  TutorialView::OnDestroy();
}

}  // namespace Game
