/*
 * Runs a one-time offer of coins for a rewarded ad. Start picks a reward from the injected
 * services, writes its amount on the label and follows ad availability, so Inject and SetParts
 * have to come first. WatchAdToGetCoins then waits for the ad, marks the saved challenge entry if
 * the ad was watched, raises the used event and fades the button out. The chosen reward and the
 * watching flag are shared by these steps and, with ad readiness, decide whether the button is
 * interactable.
 */
#include "game/Shared/Views/Buttons/BoostCoinsButton.h"

#include <string>

#include "ads/Advertiser/AdSignals.h"
#include "engine/core/Log.h"

namespace Game {
namespace {

// Optional services arrive as lists: an empty list gives null, otherwise the first binding wins,
// so callers test the result.
template <class T>
std::shared_ptr<T> FirstOf(const std::vector<std::shared_ptr<T>>& bound) {
  return bound.empty() ? nullptr : bound.front();
}

}  // namespace

void BoostCoinsButton::Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<IBoostCoinsReward> boostReward,
                              std::vector<std::shared_ptr<IStarsCoinsReward>> starsReward,
                              std::vector<std::shared_ptr<IChallengeRewardsConfig>> config,
                              std::vector<std::shared_ptr<IChallengeStarsStatus>> stars,
                              std::vector<std::shared_ptr<IChallengesSaver>> saver,
                              std::vector<std::shared_ptr<IChallengesLevelProvider>> levels,
                              std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> advertiser) {
  signalBus_ = std::move(signalBus);
  boostReward_ = std::move(boostReward);
  starsReward_ = FirstOf(starsReward);
  challenges_ = {std::move(config), std::move(stars), std::move(saver), std::move(levels)};
  advertiser_ = OptionalAdvertiser(std::move(advertiser));
}

void BoostCoinsButton::SetParts(engine::Button* button, engine::Text* coinsText, AlphaFader* alphaFader) {
  button_ = engine::MakeWeak(button);
  coinsText_ = engine::MakeWeak(coinsText);
  alphaFader_ = engine::MakeWeak(alphaFader);
}

// The returned pointer does not own its reward; boostReward_ and starsReward_ keep it alive. The
// star reward gets its star count here, before Start asks for the amount, and 0 when no stars
// service is bound.
IGetMoreCoinsReward* BoostCoinsButton::ChooseReward() const {
  const auto config = FirstOf(challenges_.config);
  if (config && config->UseBoostCoinsReward()) return boostReward_.get();
  if (!starsReward_) return nullptr;
  const auto stars = FirstOf(challenges_.stars);
  starsReward_->SetStars(stars ? stars->CurrentChallengeStars() : 0);
  return starsReward_.get();
}

void BoostCoinsButton::Start() {
  reward_ = ChooseReward();
  if (reward_ != nullptr && coinsText_) coinsText_->SetText("+" + std::to_string(reward_->Calculate()));
  UpdateInteractivity(advertiser_.IsRewardedAdReady());
  // If the signal is not declared, the readiness read just above stays in force.
  if (signalBus_ && signalBus_->IsDeclared<Corvath::Ads::RewardedAdAvailabilityChanged>()) {
    availability_ = signalBus_->Subscribe<Corvath::Ads::RewardedAdAvailabilityChanged>(
        [this](const Corvath::Ads::RewardedAdAvailabilityChanged& changed) { UpdateInteractivity(changed.IsAvailable); });
  }
}

void BoostCoinsButton::UpdateInteractivity(bool adReady) {
  if (button_) button_->SetInteractable(adReady && reward_ != nullptr && !watching_);
}

void BoostCoinsButton::Show() {
  if (alphaFader_) alphaFader_->FadeIn();
}

void BoostCoinsButton::Hide() {
  if (alphaFader_) alphaFader_->FadeOut();
}

engine::Task<void> BoostCoinsButton::WatchAdToGetCoins() {
  if (reward_ == nullptr || watching_) co_return;
  // Nothing clears this flag, so an ad that becomes available later cannot make the button
  // interactable again.
  watching_ = true;
  UpdateInteractivity(false);
  // The component can be destroyed while the ad runs, so this reference is checked before any
  // member is touched after the wait.
  const engine::WeakRef<BoostCoinsButton> self = engine::MakeWeak(this);
  const bool watched = co_await reward_->WatchAdToApply();
  if (!self) co_return;
  // Only coins actually paid mark the challenge: a skipped ad leaves the boost for the next visit.
  if (watched && !MarkBonusCoinsReceived()) co_return;
  used_.Invoke();
  Hide();
}

bool BoostCoinsButton::MarkBonusCoinsReceived() const {
  const auto levels = FirstOf(challenges_.levels);
  const auto saver = FirstOf(challenges_.saver);
  const auto challenge = levels ? levels->CurrentChallenge() : std::nullopt;
  if (!challenge || !saver) {
    engine::Log::Error("[BoostCoinsButton] There is no challenge being played to mark its boosted coins.");
    return false;
  }
  std::vector<ChallengeSaveData>& entries = saver->Challenges();
  // Walks backwards so that the latest entry is the one marked: for entries 5, 7, 5 and challenge
  // 5, the third changes and the first stays as it was.
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    if (entry->LevelNumber != challenge->LevelNumber) continue;
    entry->IsBonusCoinsReceived = true;
    saver->SaveLastExistedSaveChallenge();
    return true;
  }
  engine::Log::Error("[BoostCoinsButton] The challenges record has no entry for challenge " +
                     std::to_string(challenge->LevelNumber) + ".");
  return false;
}

}  // namespace Game
