/*
 * Works out which state a challenge card is in and shows the matching view. Initialize stores the
 * challenge, prepares the views and ends in UpdateView, which gathers facts from the saver and the
 * availability checker and lets ChallengeCards pick the state. Show switches the views for four of
 * the states; the bought state goes through Unlock, which a purchase and the debug signal also
 * call. Initialize has to come before UpdateView, since the latter dereferences the stored config.
 */
#include "game/Challenges/Views/ChallengeView.h"

#include "game/Shared/Challenges/ChallengeSignals.h"

namespace Game {
namespace {

void SetViewActive(engine::Component* view, bool active) {
  if (view != nullptr) view->GetGameObject().SetActive(active);
}

}  // namespace

void ChallengeView::Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<ChallengesSaver> saver,
                           std::shared_ptr<ChallengeAvailabilityChecker> availability) {
  signalBus_ = std::move(signalBus);
  saver_ = std::move(saver);
  availability_ = std::move(availability);
}

// Gives 0 until a challenge with a config has been set.
std::int32_t ChallengeView::Number() const { return data_.Config ? data_.Config->LevelNumber : 0; }

std::int32_t ChallengeView::GetStars() const { return saver_->StarsOf(Number()); }

std::int32_t ChallengeView::RewardCoins() const { return data_.Reward ? data_.Reward->Coins : 0; }

void ChallengeView::Initialize(const ChallengeData& data, std::int32_t price, std::function<void()> playAction) {
  data_ = data;
  price_ = price;
  playAction_ = std::move(playAction);
  const std::int32_t stars = GetStars();
  parts_.completed->Initialize(Number(), stars, playAction_);
  parts_.unlocked->Initialize(Number(), stars, RewardCoins(), playAction_);
  // The sale view is set up here and not again in UpdateView, so a changed price needs a new
  // Initialize.
  parts_.locked->Initialize(Number(), price_, RewardCoins(), [self = engine::MakeWeak(this)] {
    if (!self) return;
    // The purchase is saved before the card changes, so a listener to ChallengeBought that
    // refreshes the card finds it bought.
    self->saver_->Unlock(*self->data_.Config);
    self->Unlock();
  });
  // This path changes the display without writing to the saver, so the next UpdateView goes by the
  // saved facts again.
  debugUnlock_ = signalBus_->Subscribe<DebugUnlockEveryChallenge>([this] { Unlock(); }, Token());
  UpdateView();
}

void ChallengeView::UpdateView() {
  const ChallengeConfig& config = *data_.Config;
  const ChallengeCardFacts facts{.available = availability_->IsChallengeAvailable(config),
                                 .completed = saver_->IsCompleted(config.LevelNumber),
                                 .previousCompleted = availability_->PreviousChallengeCompleted(config),
                                 .bought = saver_->IsUnlocked(config.LevelNumber)};
  switch (ChallengeCards::StateOf(facts)) {
    case ChallengeCardState::NotAvailable:
      parts_.notAvailable->Initialize(Number(), ChallengeCards::ReachText(config.OpenRule));
      return Show(ChallengeCardState::NotAvailable);
    case ChallengeCardState::Completed:
      // Stars are read afresh, as they may have changed since Initialize.
      parts_.completed->Initialize(Number(), GetStars(), playAction_);
      return Show(ChallengeCardState::Completed);
    case ChallengeCardState::Unlocked:
      return Unlock();
    case ChallengeCardState::Locked:
      return Show(ChallengeCardState::Locked);
    case ChallengeCardState::CompletePrevious:
      parts_.completePrevious->Initialize(Number());
      return Show(ChallengeCardState::CompletePrevious);
  }
}

// A bought card shows its play button and tells the page tutorial, on every refresh. The sale view, when it
// was showing, fades out on its own.
void ChallengeView::Unlock() {
  // Show is not used here because it would switch the sale view off at once and cut its fade
  // short.
  state_ = ChallengeCardState::Unlocked;
  SetViewActive(parts_.unlocked, true);
  SetViewActive(parts_.notAvailable, false);
  SetViewActive(parts_.completed, false);
  SetViewActive(parts_.completePrevious, false);
  parts_.unlocked->Initialize(Number(), GetStars(), RewardCoins(), playAction_);
  signalBus_->Fire(ChallengeBought{data_.Config->Info()});
}

void ChallengeView::Show(ChallengeCardState state) {
  state_ = state;
  SetViewActive(parts_.notAvailable, state == ChallengeCardState::NotAvailable);
  SetViewActive(parts_.locked, state == ChallengeCardState::Locked);
  SetViewActive(parts_.unlocked, state == ChallengeCardState::Unlocked);
  SetViewActive(parts_.completed, state == ChallengeCardState::Completed);
  SetViewActive(parts_.completePrevious, state == ChallengeCardState::CompletePrevious);
}

}  // namespace Game
