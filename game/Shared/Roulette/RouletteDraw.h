#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/saves/SaveTime.h"
#include "game/Shared/Roulette/RouletteConfigs.h"

// The roulette's arithmetic: the day's start on network time, the sector weights and the weighted draw.
namespace Game::RouletteDraw {

// Whether a stored day start no longer holds at `now`: in the future, exactly now, or more than
// `maxSeconds` ago.
bool IsDayStale(Corvath::Saves::UtcTime start, Corvath::Saves::UtcTime now, std::int32_t maxSeconds);
// Today's `resetTime` ("HH:MM:SS"), `timerHours` earlier while it still lies ahead; with a day shorter than
// the time since then, the latest whole day after it. std::invalid_argument for a text that is not three
// integers separated by colons, or a `timerHours` that is not positive.
Corvath::Saves::UtcTime DayStartFor(Corvath::Saves::UtcTime now, std::string_view resetTime, std::int32_t timerHours);
double SecondsBetween(Corvath::Saves::UtcTime from, Corvath::Saves::UtcTime to);

// The weights of the next spin after `spinsToday` spins of the day: the row of that spin, the history's
// multipliers (each drawn sector's weight scaled, the difference spread over the lower classes) and the
// locked sectors' weight spread over the others. std::invalid_argument for a configuration that lacks an
// entry the draw needs.
std::vector<float> SectorWeights(const RouletteProbabilityConfigs& configs, std::int32_t spinsToday,
                                 const std::vector<std::int32_t>& history, const std::vector<std::int32_t>& locked);
// The sector of `r` in [0, total]: the first whose running sum exceeds it. At the total itself the last
// sector with weight; with no weight at all the first sector not locked.
std::int32_t DrawSector(const std::vector<float>& weights, float r, const std::vector<std::int32_t>& locked);

// A weight or an amount as the wheel and the log write it: the shortest form, no trailing zeros ("150.9", "2").
std::string FormatNumber(float value);
// "a : b : c", for the log lines.
std::string JoinForLog(const std::vector<float>& values);
std::string JoinForLog(const std::vector<std::int32_t>& values);

}  // namespace Game::RouletteDraw
