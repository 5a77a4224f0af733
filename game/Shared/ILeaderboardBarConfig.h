#pragma once

namespace Game {

// The championship configuration's switch for the leaderboard bar shown to players who have not
// registered; the championship feature answers.
class ILeaderboardBarConfig {
 public:
  virtual ~ILeaderboardBarConfig() = default;
  virtual bool ShowLeaderboardBarIfPlayerNotRegistered() const = 0;
  virtual void SetShowLeaderboardBarIfPlayerNotRegistered(bool show) = 0;
};

}  // namespace Game
