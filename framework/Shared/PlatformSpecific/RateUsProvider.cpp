/*
 * Decides whether the rate-us window may be shown, and keeps the flags and counts that go into the
 * save record. TryShow checks the flags, counts the showing, asks for a save and only then opens
 * the window. A GameRated signal or a call to UpdateAskAbility changes a flag and asks for a save,
 * which steers later calls of TryShow.
 */
#include "framework/Shared/PlatformSpecific/RateUsProvider.h"

#include <limits>

#include "framework/saves/SaveRanges.h"

#include "framework/Shared/PlatformSpecific/RateUsWindow.h"
#include "framework/Shared/PlatformSpecific/SessionShowingProvider.h"

namespace VelloricGames::PlatformSpecific {

void RateUsProvider::Initialize() {
  SaveableComponent::Initialize();
  ratedSubscription_ = signals_->Subscribe<GameRated>([this] {
    rated_ = true;
    ScheduleSave();
  });
}

engine::Task<std::optional<bool>> RateUsProvider::TryShow() {
  // A refused showing leaves the counter alone and asks for no save.
  if (!CanBeShown()) co_return false;
  // The counter stays at the largest int, as a step beyond it would overflow.
  if (showCounter_ < std::numeric_limits<int>::max()) ++showCounter_;
  ScheduleSave();
  SaveShowPlayerSession();
  co_return co_await ShowWindow();
}

void RateUsProvider::UpdateAskAbility(bool ability) {
  canAsk_ = ability;
  ScheduleSave();
}

RateSaveData RateUsProvider::Serialize() {
  RateSaveData save;
  save.Rated = rated_;
  save.CanAsk = canAsk_;
  save.ShowCounter = showCounter_;
  save.LastShowSession = lastShowSession_;
  return save;
}

void RateUsProvider::Deserialize(const RateSaveData& save, Corvath::Saves::UtcTime) {
  rated_ = save.Rated;
  canAsk_ = save.CanAsk;
  // Counts of shows and sessions start at 0.
  showCounter_ = Corvath::Saves::SavedAtLeast(save.ShowCounter, 0, "RateUs", "ShowCounter");
  lastShowSession_ = Corvath::Saves::SavedAtLeast(save.LastShowSession, 0, "RateUs", "LastShowSession");
}

engine::Task<bool> RateUsProvider::ShowWindow() {
  uiBuilder_->CreateWindow<RateUsWindow>(Corvath::Ui::UiRootType::Local);
  // True means that the window was opened, not that the player rated.
  co_return true;
}

}  // namespace VelloricGames::PlatformSpecific
