/*
 * Brings up the claim window for a gifted item after a short delay, once no rate-us window is in
 * the way. Perform locks the command and starts the delay, then Decide picks the path: unlock and
 * stop, subscribe to closing signals, or go straight to OpenClaimWindow, which unlocks as well.
 */
#include "game/Shop/Flow/TryOpenClaimGiftedShopItemWindowCommand.h"

#include "framework/AsyncTools/AsyncTools.h"
#include "game/Shared/RateUs/MordaneRateUsWindow.h"
#include "game/Shared/RateUs/RateUsFeedbackWindow.h"
#include "game/Shared/RateUs/ThankYouWindow.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Views/GiftBox/GiftBoxWindow.h"
#include "game/Shared/Views/Windows/LevelCompletedWindow.h"
#include "game/Shop/Gifts/ClaimGiftedShopItemWindow.h"

namespace Game::Shop {

namespace {
// Takes the pointer by value: the coroutine keeps its own copy, so the command stays alive through
// the delay.
engine::Task<void> DecideClaimWindowAfterDelay(std::shared_ptr<TryOpenClaimGiftedShopItemWindowCommand> command) {
  co_await Corvath::Utils::AsyncTools::GetAwaiter(TryOpenClaimGiftedShopItemWindowCommand::OpenDelaySeconds);
  command->Decide();
}
}  // namespace

void TryOpenClaimGiftedShopItemWindowCommand::Perform() {
  Lock();
  DecideClaimWindowAfterDelay(shared_from_this());
}

void TryOpenClaimGiftedShopItemWindowCommand::Decide() {
  if (!IsLevelEndWindowOpen()) {
    Unlock();
    return;
  }
  // If several of these windows are open, the first match decides which signals are waited for.
  if (builder_->FindWindow<ThankYouWindow>() != nullptr) {
    WaitFor<RateUsThankYouEnded>();
  } else if (builder_->FindWindow<MordaneRateUsWindow>() != nullptr) {
    WaitFor<RateUsThankYouEnded, RateUsWindowClosed, RateUsFeedbackCancelled>();
  } else if (builder_->FindWindow<RateUsFeedbackWindow>() != nullptr) {
    WaitFor<RateUsFeedbackCancelled, RateUsThankYouEnded>();
  } else {
    OpenClaimWindow();
  }
}

bool TryOpenClaimGiftedShopItemWindowCommand::IsLevelEndWindowOpen() const {
  return builder_->FindWindow<LevelCompletedWindow>() != nullptr || builder_->FindWindow<GiftBoxWindow>() != nullptr;
}

template <class... Signals>
void TryOpenClaimGiftedShopItemWindowCommand::WaitFor() {
  // The subscriptions keep the command alive until one of them answers.
  (rateUs_.push_back(signals_->Subscribe<Signals>([self = shared_from_this()] { self->OpenClaimWindow(); })), ...);
}

void TryOpenClaimGiftedShopItemWindowCommand::OpenClaimWindow() {
  // Dropping the subscriptions may drop the last owner of this command: keep it until the end.
  const auto keep = shared_from_this();
  // Ends the wait for the other signals, so a later one does not come back here. It also breaks
  // the ownership cycle between the command and the handlers that hold it.
  rateUs_.clear();
  Unlock();
  if (builder_->FindWindow<ClaimGiftedShopItemWindow>() == nullptr) {
    builder_->CreateWindow<ClaimGiftedShopItemWindow>(Corvath::Ui::UiRootType::Local);
  }
}

}  // namespace Game::Shop
