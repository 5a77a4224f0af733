/*
 * Decides when a roulette day starts, how many spins are left and which sector a spin lands on.
 * Signals lead to TryUpdateRouletteWithGlobalTime, which goes on to UpdateRouletteTimer at once or
 * when the network time arrives; that resets a stale day, restarts the count-down and marks the
 * day as known, which IsRouletteActive requires. UseSpin computes weights, draws, records the
 * result in the saver and announces it. Used spins and drawn sectors live in the saver, so the
 * counts here are worked out from it and the configuration on each call.
 */
#include "game/Shared/Roulette/Roulette.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/InGameEvents/DateTimeParser.h"
#include "game/Shared/GlobalDateTime/GlobalDateTimeUpdated.h"
#include "game/Shared/Roulette/RouletteDraw.h"
#include "game/Shared/Roulette/RouletteSignals.h"

namespace Game {

using Corvath::Saves::UtcTime;

void Roulette::Initialize() {
  engine::Log::Info("[Roulette] Initialize.");
  initializeRoulette_ =
      services_.signalBus->Subscribe<InitializeRoulette>([this] { TryUpdateRouletteWithGlobalTime(); });
  // Game:: is needed because inside the class the plain name means the member function, not the
  // signal.
  resetRoulette_ = services_.signalBus->Subscribe<Game::ResetRoulette>([this] { TryUpdateRouletteWithGlobalTime(); });
}

void Roulette::TryUpdateRouletteWithGlobalTime() {
  engine::Log::Info("[Roulette] TryUpdateRouletteWithGlobalTime.");
  // Dropped after the first call, so returning home does not evaluate the day again; from then on
  // the ResetRoulette signal does that.
  initializeRoulette_ = {};
  if (!services_.configs->MainConfigs.IsEnabled) {
    engine::Log::Info("[Roulette] !rouletteConfigs.MainConfigs.IsEnabled.");
    // With the wheel switched off, later reset signals no longer lead here either.
    resetRoulette_ = {};
    return;
  }
  const auto now = services_.dateTime->TryGetCurrentGlobalDateTime();
  if (!now) {
    engine::Log::Info("[Roulette] dateTime == null.");
    WaitForGlobalDateTime();
    return;
  }
  engine::Log::Info("[Roulette] UpdateRouletteTimer.");
  UpdateRouletteTimer(*now);
}

// However often the day is asked for before the network time is known, it is evaluated once when it comes.
void Roulette::WaitForGlobalDateTime() {
  dateTimeUpdated_ = {};
  dateTimeUpdated_ = services_.signalBus->Subscribe<GlobalDateTimeUpdated>([this](const GlobalDateTimeUpdated& update) {
    engine::Log::Info("[Roulette]OnGlobalDateTimeUpdated.");
    dateTimeUpdated_ = {};
    UpdateRouletteTimer(update.CurrentDateTime);
  });
}

// The count-down runs to the moment the stored day goes stale (`Timer` hours after its start), so that its
// end starts the next day whatever `Timer` is.
void Roulette::UpdateRouletteTimer(UtcTime now) {
  RouletteSaver& saver = *services_.saver;
  const RouletteMainConfigs& main = services_.configs->MainConfigs;
  UtcTime start = saver.LastTimerStartDateTime();
  double passed = RouletteDraw::SecondsBetween(start, now);
  engine::Log::Info("[Roulette] startDateTime= " + DateTimeParser::ParseToString(start) +
                    ". timePassed = " + std::to_string(passed));
  const std::int32_t maxSeconds = services_.timer->MaxSeconds();
  if (RouletteDraw::IsDayStale(start, now, maxSeconds)) {
    start = RouletteDraw::DayStartFor(now, main.ResetTime, main.Timer);
    ResetRoulette();
    saver.SetStartDateTime(start);
    // The earlier value was measured from the stale day's start, so the time left must be based on
    // the new one.
    passed = RouletteDraw::SecondsBetween(start, now);
    engine::Log::Info("[Roulette] Start date time updated= " + DateTimeParser::ParseToString(start) +
                      ". timePassed = " + std::to_string(passed));
  }
  // For a day of 86400 seconds that began 21600 seconds ago, 64800 remain.
  const double timeLeft = maxSeconds - passed;
  services_.timer->StartTimer(static_cast<float>(timeLeft));
  engine::Log::Info("[Roulette] timeLeft= " + std::to_string(timeLeft) + ".");
  // Set before the signal fires, so a listener that asks IsRouletteActive already finds the day
  // known.
  isDateTimeReceived_ = true;
  services_.signalBus->Fire<RouletteUpdated>();
}

bool Roulette::IsRouletteActive() {
  const RouletteMainConfigs& main = services_.configs->MainConfigs;
  if (!main.IsEnabled) return false;
  // The level must be passed, not just reached: with MinLevel 10 the wheel is off at level 10 and
  // can be on from 11.
  if (services_.playerData->GetOverallLevelNum() <= main.MinLevel) return false;
  if (main.CheckShop && !HasShopItemToWin()) return false;
  return isDateTimeReceived_;
}

bool Roulette::HasShopItemToWin() const {
  const auto& items = services_.shop->Items();
  return std::any_of(items.begin(), items.end(), [](const std::shared_ptr<Shop::IShopItem>& item) {
    // An owned item counts as well as one open to buy; default items do not.
    return (item->IsOpenedToBuy() || item->IsBought()) && !item->IsDefault();
  });
}

bool Roulette::IsAnyAvailableSpinsExists() const {
  // Compares totals over the spin types, so true does not tell which type is left;
  // GetAvailableSpinsCount does.
  return services_.saver->GetOverallUsedSpinsNumber() < services_.configs->Spins.GetOverallMaxSpinsNumber();
}

std::int32_t Roulette::GetAvailableSpinsCount(SpinType type) const {
  return services_.configs->Spins.GetMaxSpinsNumber(type) - services_.saver->GetUsedSpinsNumber(type);
}

std::int32_t Roulette::GetOverallAvailableSpinsCount() const {
  return services_.configs->Spins.GetOverallMaxSpinsNumber() - services_.saver->GetOverallUsedSpinsNumber();
}

void Roulette::ResetRoulette() {
  services_.saver->ResetDailySpinsCounter();
  engine::Log::Info("[Roulette] Reset.");
}

// Reads the used-spin count and the sector history that UseSpin changes, so it has to run before a
// spin is recorded to give the weights of that spin.
std::vector<float> Roulette::CurrentSectorWeights() const {
  return RouletteDraw::SectorWeights(services_.configs->SectorsProbabilities,
                                     services_.saver->GetOverallUsedSpinsNumber(), services_.saver->SelectedSectors(),
                                     LockedSectors());
}

std::vector<std::int32_t> Roulette::LockedSectors() const {
  std::vector<std::int32_t> locked;
  const auto& gifts = services_.configs->Gifts.GiftsList;
  for (std::size_t sector = 0; sector < gifts.size(); ++sector) {
    // The position in the gift list is the sector number, so reordering the configured list
    // renumbers the sectors. A kind with no registered gift throws here.
    if (!GiftOfType(gifts[sector].GiftType)->IsAvailable()) locked.push_back(static_cast<std::int32_t>(sector));
  }
  return locked;
}

std::int32_t Roulette::Draw(const std::vector<float>& weights, const std::vector<std::int32_t>& locked) {
  float total = 0;
  for (const float weight : weights) total += weight;
  // The point is drawn between 0 and the sum, so weights need not add up to 1: {1, 3} gives a
  // range of 0 to 4.
  const std::int32_t sector = RouletteDraw::DrawSector(weights, random_->Range(0.0f, total), locked);
  engine::Log::Info("[Roulette] NewSectorsProbabilities = [" + RouletteDraw::JoinForLog(weights) + "].");
  engine::Log::Info("[Roulette] Selected sector = " + std::to_string(sector) + ".");
  return sector;
}

RouletteSpinResult Roulette::UseSpin(SpinType type) {
  const bool forced = customProbs_ && !customProbs_->empty();
  // Forced weights replace everything computed, the locks included; weights past the last sector are dropped.
  std::vector<float> weights = forced ? *customProbs_ : CurrentSectorWeights();
  // Taking the smaller size means the list is cut but never padded: 10 weights for 8 gifts become
  // 8, while 6 stay 6.
  weights.resize(std::min(weights.size(), services_.configs->Gifts.GiftsList.size()));
  const std::int32_t sector = Draw(weights, forced ? std::vector<std::int32_t>{} : LockedSectors());
  // Looked up before the sector is recorded, so an index without an entry throws while the history
  // is still unchanged.
  const RouletteGiftsData& entry = GiftEntryOf(sector);
  services_.saver->AddSelectedSector(sector);
  std::shared_ptr<IRouletteGift> gift = GiftOfType(entry.GiftType);
  // The gift object is shared between spins, so its amount must be set before SpinUsed reads Count
  // below.
  gift->SetAmount(entry.Value);
  engine::Log::Info("[Roulette] Gift = " + engine::EnumToName(entry.GiftType) + " " +
                    RouletteDraw::FormatNumber(entry.Value));
  // Counted before the signal is built, so the total it carries includes this spin: the third spin
  // of the day reports 3.
  services_.saver->IncreaseUsedSpinsCounter(type);
  const auto& classes = services_.configs->SectorsProbabilities.ProbabilityDistributions;
  services_.signalBus->Fire(SpinUsed{type, gift->GiftType(), gift->Count(),
                                     static_cast<std::size_t>(sector) < classes.size()
                                         ? classes[static_cast<std::size_t>(sector)]
                                         : ProbabilityType::None,
                                     services_.saver->GetOverallUsedSpinsNumber()});
  return {sector, std::move(gift)};
}

const RouletteGiftsData& Roulette::GiftEntryOf(std::int32_t sector) const {
  const auto& gifts = services_.configs->Gifts.GiftsList;
  if (sector < 0 || static_cast<std::size_t>(sector) >= gifts.size()) {
    throw std::invalid_argument("roulette_gifts has no entry for the sector " + std::to_string(sector));
  }
  return gifts[static_cast<std::size_t>(sector)];
}

// Throws instead of returning null, which is why callers use the result unchecked.
std::shared_ptr<IRouletteGift> Roulette::GiftOfType(RouletteGiftType type) const {
  const auto& gifts = services_.gifts;
  const auto found = std::find_if(gifts.begin(), gifts.end(), [type](const std::shared_ptr<IRouletteGift>& gift) {
    return gift->GiftType() == type;
  });
  if (found == gifts.end()) throw std::invalid_argument("no roulette gift of the kind " + engine::EnumToName(type));
  return *found;
}

}  // namespace Game
