/*
 * Works out when the roulette's day began, what weight each sector has for the next spin and which
 * sector a given number falls on. SectorWeights takes the configured row, applies the drawn
 * sectors in order and then empties the locked ones; DrawSector walks such weights with a number
 * from the caller. Nothing is kept between calls: the time, the history, the locks and the drawn
 * number all come in as arguments.
 */
#include "game/Shared/Roulette/RouletteDraw.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <stdexcept>

#include "engine/core/Log.h"

namespace Game::RouletteDraw {
namespace {

using Corvath::Saves::UtcTime;

// "HH:MM:SS" as three whole numbers; std::invalid_argument otherwise.
std::chrono::seconds ParseResetTime(std::string_view text) {
  std::int32_t parts[3] = {0, 0, 0};
  std::size_t position = 0;
  for (int index = 0; index < 3; ++index) {
    // The third piece takes all the remaining text, so "1:2:3:4" leaves "3:4" for the seconds and
    // is refused below instead of losing its tail.
    const std::size_t end = index < 2 ? text.find(':', position) : text.size();
    if (end == std::string_view::npos) break;
    const std::string_view piece = text.substr(position, end - position);
    const auto [rest, error] = std::from_chars(piece.data(), piece.data() + piece.size(), parts[index]);
    if (piece.empty() || error != std::errc{} || rest != piece.data() + piece.size()) break;
    if (index == 2) {
      return std::chrono::hours(parts[0]) + std::chrono::minutes(parts[1]) + std::chrono::seconds(parts[2]);
    }
    position = end + 1;
  }
  throw std::invalid_argument("the roulette's ResetTime '" + std::string(text) + "' is not HH:MM:SS");
}

template <class T>
std::string JoinValues(const std::vector<T>& values, std::string (*format)(T)) {
  std::string text;
  for (std::size_t index = 0; index < values.size(); ++index) {
    if (index > 0) text += " : ";
    text += format(values[index]);
  }
  return text;
}

std::string FormatInteger(std::int32_t value) { return std::to_string(value); }

bool IsLockedSector(const std::vector<std::int32_t>& locked, std::int32_t sector) {
  return std::find(locked.begin(), locked.end(), sector) != locked.end();
}

const std::vector<float>& WeightsRow(const RouletteProbabilityConfigs& configs, std::int32_t spinsToday) {
  const auto& rows = configs.SectorsProbabilities;
  if (rows.empty()) throw std::invalid_argument("roulette_sectors_probabilities has no row of weights");
  // Clamped at both ends: with two rows, counts of 0, 1 and 5 read rows 0, 1 and 1, and a negative
  // count reads row 0. The check for an empty table must come first, or size() - 1 would wrap
  // around.
  const auto index = std::min<std::size_t>(static_cast<std::size_t>(std::max(spinsToday, 0)), rows.size() - 1);
  const auto& row = rows[index];
  // The history step indexes weights and classes by sector without checks of its own, so both
  // sizes are settled here. The class list may be longer than the row, but not shorter.
  if (row.size() != static_cast<std::size_t>(configs.SectorsNumber)) {
    throw std::invalid_argument("a row of roulette_sectors_probabilities does not hold one weight per sector");
  }
  if (configs.ProbabilityDistributions.size() < row.size()) {
    throw std::invalid_argument("roulette_sectors_probabilities gives not every sector a class");
  }
  return row;
}

// One drawn sector of the history: its weight scaled by its class's multiplier, the difference shared by the
// sectors of lower classes (dropped when there are none).
void ApplyHistoryEntry(const RouletteProbabilityConfigs& configs, std::int32_t sector, std::vector<float>& weights) {
  const auto& classes = configs.ProbabilityDistributions;
  const ProbabilityType type = classes[static_cast<std::size_t>(sector)];
  const float multiplier = configs.MultiplierOf(type);
  const float old = weights[static_cast<std::size_t>(sector)];
  // A multiplier of 0 or less leaves the weight as it is; the difference is then 0 and the lower
  // classes gain nothing either.
  if (multiplier > 0) weights[static_cast<std::size_t>(sector)] = old * multiplier;
  // Negative for a multiplier above 1: a weight of 40 at 2 becomes 80, and the -40 is taken from
  // the lower classes in equal parts.
  const float difference = old - weights[static_cast<std::size_t>(sector)];
  // Classes rank by the order of their enumerators. Just the classes that have a weight in the row
  // are counted, so that the parts handed out below add up to the whole difference.
  auto lower = std::count_if(classes.begin(), classes.begin() + static_cast<std::ptrdiff_t>(weights.size()),
                             [type](ProbabilityType other) { return other < type; });
  if (lower <= 0) lower = configs.SectorsNumber;
  for (std::size_t index = 0; index < weights.size(); ++index) {
    if (classes[index] < type) weights[index] += difference / static_cast<float>(lower);
  }
}

}  // namespace

bool IsDayStale(UtcTime start, UtcTime now, std::int32_t maxSeconds) {
  const double passed = SecondsBetween(start, now);
  return start > now || passed <= 0 || passed > maxSeconds;
}

UtcTime DayStartFor(UtcTime now, std::string_view resetTime, std::int32_t timerHours) {
  // The timer is also the divisor of the whole-step calculation below, so 0 must not get through.
  if (timerHours <= 0) throw std::invalid_argument("the roulette's Timer must be a positive number of hours");
  const std::chrono::seconds timeOfDay = ParseResetTime(resetTime);
  const std::chrono::hours timer(timerHours);
  UtcTime start = std::chrono::floor<std::chrono::days>(now) + timeOfDay;
  // At 10:00 a reset of "12:00:00" with 24 hours moves back to yesterday's 12:00. A reset of
  // "00:00:00" with 4 hours stays here, and the step below adds 2 * 4 hours, as 10 / 4 rounds down
  // to 2, giving 08:00.
  if (start > now) start -= timer;
  // A day shorter than the time since today's reset starts at the latest whole step of it, so that the new
  // day is not stale at once.
  if (now - start >= timer) start += timer * ((now - start) / timer);
  return start;
}

double SecondsBetween(UtcTime from, UtcTime to) { return std::chrono::duration<double>(to - from).count(); }

std::vector<float> SectorWeights(const RouletteProbabilityConfigs& configs, std::int32_t spinsToday,
                                 const std::vector<std::int32_t>& history, const std::vector<std::int32_t>& locked) {
  // A copy, so that the changes below never reach the configured row.
  std::vector<float> weights = WeightsRow(configs, spinsToday);
  engine::Log::Info("[Roulette] SpinNumber = " + std::to_string(spinsToday) + ".");
  engine::Log::Info("[Roulette] SelectedSectors (from 0 to 7) = [" + JoinForLog(history) + "].");
  engine::Log::Info("[Roulette] DefaultSectorsProbabilities = [" + JoinForLog(weights) + "].");
  const auto sectors = static_cast<std::int32_t>(weights.size());
  // The order of the history matters, because each entry starts from the weights the earlier ones
  // left. A sector drawn twice is scaled twice: 40 at 0.25 becomes 10, then 2.5.
  for (std::size_t step = 0; step < history.size(); ++step) {
    const std::int32_t sector = history[step];
    // A stored sector outside the wheel (an older or damaged save) has no weight to move.
    if (sector < 0 || sector >= sectors) continue;
    ApplyHistoryEntry(configs, sector, weights);
    // One line per drawn sector of the whole history: a developer's trace, left out of release builds, where
    // a long history would write thousands of lines at every spin.
#ifdef MORDANE_DEVELOPMENT
    engine::Log::Debug("[Roulette] Step = " + std::to_string(step) + ". SelectedSector (from 0 to 7) = " +
                       std::to_string(sector) + ". NewSectorsProbabilities = [" + JoinForLog(weights) + "].");
#endif
  }
  engine::Log::Info("[Roulette] LockedSectors (from 0 to 7) = [" + JoinForLog(locked) + "].");
  float lockedSum = 0;
  std::int32_t lockedCount = 0;
  for (const std::int32_t sector : locked) {
    if (sector < 0 || sector >= sectors) continue;
    lockedSum += weights[static_cast<std::size_t>(sector)];
    weights[static_cast<std::size_t>(sector)] = 0;
    ++lockedCount;
  }
  // With all sectors locked there is nobody to take the share and the divisor would be 0, so the
  // weights simply stay 0.
  if (lockedCount > 0 && lockedCount < configs.SectorsNumber) {
    // For the weights 10, 20, 40, 30 with sector 3 locked, the share is 30 / 3 = 10 and the result
    // 20, 30, 50, 0; the total of 100 is kept.
    const float share = lockedSum / static_cast<float>(configs.SectorsNumber - lockedCount);
    for (std::int32_t sector = 0; sector < sectors; ++sector) {
      if (!IsLockedSector(locked, sector)) weights[static_cast<std::size_t>(sector)] += share;
    }
  }
  engine::Log::Info("[Roulette] NewSectorsProbabilities = [" + JoinForLog(weights) + "].");
  return weights;
}

std::int32_t DrawSector(const std::vector<float>& weights, float r, const std::vector<std::int32_t>& locked) {
  float running = 0;
  for (std::size_t index = 0; index < weights.size(); ++index) {
    running += weights[index];
    // The comparison is strict so that, for `r` of 0 or more, a sector of weight 0 cannot be hit:
    // {5, 0, 5} has the running sums 5, 5, 10, and `r` = 5 goes past sector 1 to sector 2.
    if (r < running) return static_cast<std::int32_t>(index);
  }
  // No running sum exceeded `r`, as happens when it equals the total. Searching from the end for a
  // positive weight passes over the locked sectors, which SectorWeights has set to 0.
  for (std::size_t index = weights.size(); index > 0; --index) {
    if (weights[index - 1] > 0) return static_cast<std::int32_t>(index - 1);
  }
  for (std::size_t index = 0; index < weights.size(); ++index) {
    if (!IsLockedSector(locked, static_cast<std::int32_t>(index))) return static_cast<std::int32_t>(index);
  }
  // Reached when every sector is locked or there are no weights at all; the caller still gets an
  // index.
  return 0;
}

std::string FormatNumber(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

std::string JoinForLog(const std::vector<float>& values) { return JoinValues(values, &FormatNumber); }
std::string JoinForLog(const std::vector<std::int32_t>& values) { return JoinValues(values, &FormatInteger); }

}  // namespace Game::RouletteDraw
