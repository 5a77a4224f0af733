/*
 * Turns level signals into changes of the saved countdown and bottle flag, and fires the offer's
 * signal when its conditions hold. The start, restart, revive and offer-used handlers do nothing
 * unless a time-attack level is being played. All state lives in the saver's current save, so the
 * countdown carries on when the same level is started again.
 */
#include "game/TimeAttack/TimeAttackExtraBottleService.h"

#include "game/Shared/TimeAttackSignals.h"
#include "game/Shared/ShellSignals.h"
#include "game/TimeAttack/TimeAttackLevelProvider.h"

namespace Game {

void TimeAttackExtraBottleService::Initialize() {
  subscriptions_.push_back(signalBus_->Subscribe<LevelStarted>([this] { OnLevelStarted(); }));
  subscriptions_.push_back(signalBus_->Subscribe<LevelRestarted>([this] { OnLevelRestarted(); }));
  subscriptions_.push_back(signalBus_->Subscribe<OfferRevive>([this] { OnReviveOffered(); }));
  subscriptions_.push_back(signalBus_->Subscribe<TimeAttackLevelCompleting>([this] { OnLevelCompleting(); }));
  subscriptions_.push_back(signalBus_->Subscribe<UsedTimeAttackExtraBottleOffer>([this] { OnOfferUsed(); }));
}

bool TimeAttackExtraBottleService::Playing() const { return IsTimeAttackPlaying(*challenges_); }

const TimeAttackLevelConfig& TimeAttackExtraBottleService::Config() const {
  return saver_->Configs().TimeAttackLevelConfig;
}

void TimeAttackExtraBottleService::OnLevelStarted() {
  if (!Playing()) return;
  TimeAttackSave& save = saver_->CurrentSave();
  // Only a change of level resets the offer; starting the same level again keeps its countdown and
  // does not lower it.
  if (save.CurrentLevel != save.LastPlayedLevel) {
    save.LastPlayedLevel = save.CurrentLevel;
    Reset();
  }
  ClearOneTryBottle();
  TryToOffer();
  saver_->Save();
}

void TimeAttackExtraBottleService::OnLevelRestarted() {
  if (!Playing()) return;
  // Must come before TryToOffer, which refuses while the bottle flag is set: a one-try bottle ends
  // with its try and may be offered again.
  ClearOneTryBottle();
  --saver_->CurrentSave().RestartsCountForExtraBottleOffer;
  TryToOffer();
  saver_->Save();
}

void TimeAttackExtraBottleService::OnReviveOffered() {
  if (!Playing()) return;
  TimeAttackSave& save = saver_->CurrentSave();
  // The failed try used up its one-try bottle, so the countdown starts anew before this time-out
  // is counted: a configured 3 leaves 2.
  if (saver_->IsExtraBottleForOneTry() && save.IsExtraBottleUsed) {
    save.IsExtraBottleUsed = false;
    save.RestartsCountForExtraBottleOffer = Config().ExtraBottleOtherAppearsRestartsCount;
  }
  --save.RestartsCountForExtraBottleOffer;
  saver_->Save();
}

void TimeAttackExtraBottleService::OnOfferUsed() {
  if (!Playing()) return;
  saver_->CurrentSave().IsExtraBottleUsed = true;
  saver_->Save();
}

TimeAttackExtraBottle TimeAttackExtraBottleService::ExtraBottle() const {
  const TimeAttackSave& save = saver_->CurrentSave();
  return {.timeAttack = Playing(),
          .extraBottleUsed = save.IsExtraBottleUsed,
          .useDebugOneTryValue = save.UseCustomExtraBottleOneRoundConfigValueDebug,
          .debugOneTry = save.IsExtraBottleForOneTryDebug,
          .configOneTry = Config().IsExtraBottleForOneTry};
}

void TimeAttackExtraBottleService::Reset() {
  TimeAttackSave& save = saver_->CurrentSave();
  save.ExtraBottleOfferWindowNumber = 0;
  save.IsExtraBottleUsed = false;
  save.RestartsCountForExtraBottleOffer = Config().ExtraBottleFirstAppearRestartsCount;
  saver_->Save();
}

void TimeAttackExtraBottleService::ClearOneTryBottle() {
  if (saver_->IsExtraBottleForOneTry()) saver_->CurrentSave().IsExtraBottleUsed = false;
}

void TimeAttackExtraBottleService::TryToOffer() {
  TimeAttackSave& save = saver_->CurrentSave();
  if (!saver_->IsExtraBottleEnabled()) return;
  // With a first count of 2, the first restart leaves 1 and the second reaches 0 and passes. When
  // a later check fails, the count stays at or below 0, so the next start or restart tries again.
  if (save.RestartsCountForExtraBottleOffer > 0) return;
  if (!advertiser_ || !advertiser_->IsRewardedAdReady()) return;
  if (save.IsExtraBottleUsed) return;
  if (save.CurrentLevel < Config().MinLevelExtraBottleOffer) return;
  // Restarted before the signal goes out, so the next offer on this level needs this many further
  // restarts or time-outs.
  save.RestartsCountForExtraBottleOffer = Config().ExtraBottleOtherAppearsRestartsCount;
  saver_->Save();
  signalBus_->Fire<ShowTimeAttackExtraBottleOfferWindow>();
}

}  // namespace Game
