#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "game/InGameEvents/InGameEventTypes.h"

namespace Game {

// What an event card shows, worked out from its event record and the running event.
struct DCCardFacts {
  bool hasRecord = false;     // a championship record with the card's id exists
  bool started = false;       // that record has a start date
  bool ended = false;         // and an end date
  bool tracking = false;      // an event runs and it is the card's
  bool anyEventRunning = false;
  bool playerRegistered = false;

  bool Joined() const { return hasRecord && tracking && playerRegistered && !ended; }
  bool JoinOffered() const { return hasRecord && tracking && !ended && !playerRegistered; }
};

struct DCCardState {
  bool eventCountDown = false;
  bool comingSoon = false;
  bool joinButton = false;
  bool playerPlace = false;
  // Set only by a refresh of the card's data (title, icon and colour).
  std::optional<bool> cooldownCountDown;
  std::optional<bool> mainButtonEnabled;
};

// The card's update on its own signals (the leaderboard, the start, a join).
DCCardState DCCardRefreshState(const DCCardFacts& facts);
// The card's update when the events page hands it its title, icon and colour.
DCCardState DCCardDataState(const DCCardFacts& facts);

// The final place the ended window shows: the player's, or 6 when the leaderboard holds no player.
inline constexpr int DCPlaceWithoutRecord = 6;
int DCEndedWindowPlace(std::optional<int> playerPlace);

// The reward kinds of a reward set for the started window's icons: by place, each kind once, in the order of
// its best place. `R` is a reward by place (`Place`, `RewardType`).
template <class R>
std::vector<RewardType> DCDistinctRewardTypesByPlace(std::vector<R> rewards) {
  std::stable_sort(rewards.begin(), rewards.end(), [](const R& a, const R& b) { return a.Place < b.Place; });
  std::vector<RewardType> types;
  for (const R& reward : rewards) {
    if (std::find(types.begin(), types.end(), reward.RewardType) == types.end()) types.push_back(reward.RewardType);
  }
  return types;
}

}  // namespace Game
