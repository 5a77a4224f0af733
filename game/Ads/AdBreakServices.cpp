/*
 * Answers the questions around an ad break: what time it is for the player, what the ad's
 * placement is called, where the reward goes and whether an open window forbids the break. The
 * parts do not call one another; they work on the injected clock, windows, level state, configs
 * and wallet. Coins go straight to the wallet, while the other rewards leave as a ClaimGift
 * signal.
 */
#include "game/Ads/AdBreakServices.h"

#include <chrono>
#include <ctime>
#include <iomanip>
#include <limits>
#include <sstream>

#include "engine/core/Log.h"
#include "game/Shared/Currencies/Coin.h"
#include "game/Shared/RateUs/MordaneRateUsWindow.h"
#include "game/Shared/RateUs/RateUsFeedbackWindow.h"
#include "game/Shared/Support/MordaneSupportWindow.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/TutorialsSystem/TutorialView.h"
#include "game/Shared/Views/GiftBox/GiftBoxWindow.h"
#include "game/Shared/IIapOfferWindow.h"
#include "game/Shared/IProposalsLadderWindow.h"
#include "game/Shared/Views/Windows/HomeWindow.h"
#include "game/Shop/Views/ShopWindow.h"

namespace Game::Ads {

// The result is local wall time carried in a UTC type: at 12:00 UTC with an offset of two hours it
// reads 14:00. Compare it only with times made the same way.
AdBreakClock::Time AdBreakClock::Now() const {
  const Time now = clock_->UtcNow();
  return now + clock_->UtcOffset(now);
}

double AdBreakClock::SecondsSince(Time then) const {
  // Subtracting the smallest time from the present would overflow, so "never" is answered apart;
  // infinity exceeds every finite cooldown. A time still ahead gives a negative result.
  if (then == Earliest) return std::numeric_limits<double>::infinity();
  return std::chrono::duration<double>(Now() - then).count();
}

AdBreakClock::Time AdBreakClock::Plus(Time time, double seconds) {
  // "Never" stays "never" whatever is added, so SecondsSince and Describe still recognise it. For
  // other times, fractions below a millisecond are dropped.
  if (time == Earliest) return time;
  return time + std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::duration<double>(seconds));
}

std::string AdBreakClock::Describe(Time time) {
  if (time == Earliest) return "never";
  const std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(time));
  std::tm parts{};
  // The time already holds the local offset, so it is split as UTC; localtime_r would add an
  // offset again.
  gmtime_r(&seconds, &parts);
  std::ostringstream out;
  out << std::put_time(&parts, "%Y-%m-%d %H:%M:%S");
  return out.str();
}

std::string AdPlacementProvider::GetAdPlacement() {
  // The home page wins over the level state, and a running challenge wins over the mode.
  if (HomeWindow::IsShown(*windows_)) return "Home";
  const AdLevelState state = levels_->Read();
  if (state.ChallengeActive) return state.InTimeAttack() ? "TimeAttackLvl" : "ChallengesLvl";
  return ToString(state.Mode) + "Lvl";
}

void AdBreakRewardProvider::ProvidePlayerReward(AdBreakType adBreakType, int rewardAmount) {
  // The type is read from the break's config at the time of the grant, while the amount is the
  // caller's.
  const RewardType type =
      adBreakType == AdBreakType::IdleAd ? idle_->IdleAdConfig.RewardType : appOpen_->AppOpenAdConfig.RewardType;
  // A value outside the four types matches no case and grants nothing.
  switch (type) {
    case RewardType::Coins:
      wallet_->Add(money_->Create<Coin>(rewardAmount), std::string(engine::EnumToName(adBreakType)) + "Reward");
      return;
    case RewardType::SortUndo:
      signalBus_->Fire(ClaimGift{GiftType::SortUndo, rewardAmount});
      return;
    case RewardType::BottlePart:
      signalBus_->Fire(ClaimGift{GiftType::SortAdditionalBottle, rewardAmount});
      return;
    case RewardType::ShapesHint:
      signalBus_->Fire(ClaimGift{GiftType::ShapesHint, rewardAmount});
      return;
  }
}

namespace {

template <class... Windows>
bool IsOneOf(Corvath::Ui::Window* window) {
  // True if the window is one of the listed types or derives from one; a null window matches none.
  return ((dynamic_cast<Windows*>(window) != nullptr) || ...);
}

}  // namespace

// The sort mode's extra-bottle tutorial and the shapes hint tutorial point at a button and wait for the
// player; a break may come over them.
bool AdBreakBlockingWindows::IsBlockingTutorial(Corvath::Ui::Window* window) {
  const auto* tutorial = dynamic_cast<TutorialView*>(window);
  return tutorial != nullptr && tutorial->HoldsBackAdBreaks();
}

bool AdBreakBlockingWindows::AnyOpen(Corvath::Ui::UiBuilder& windows) {
  int tutorials = 0;
  bool blocking = false;
  // The loop does not stop at the first hit, because the log line below needs the full count of
  // tutorials.
  for (Corvath::Ui::Window* window : windows.CurrentWindows()) {
    if (IsBlockingTutorial(window)) ++tutorials;
    if (IsOneOf<GiftBoxWindow, MordaneRateUsWindow, MordaneSupportWindow, RateUsFeedbackWindow, Shop::ShopWindow,
                IIapOfferWindow, IProposalsLadderWindow>(window)) {
      blocking = true;
    }
  }
  engine::Log::Info("[Idle ad] tutorial windows count: " + std::to_string(tutorials));
  return tutorials > 0 || blocking;
}

}  // namespace Game::Ads
