#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Game {

enum class ContinueButtonTextType : std::int32_t { DeclineProposal = 0, Continue = 1 };
enum class MissionType : std::int32_t { LimitedMoves = 0, LimitedTime = 1, Other = 2 };
// Which of the template's phrases the window shows; Template leaves the template's own.
enum class FailPhrase { Template, LimitedMoves, LimitedTime };

// What the level-failed window knows of the level that ran out.
struct FailedLevelFacts {
  enum class Kind { Level, TimeAttack, Challenge };
  Kind kind = Kind::Level;
  // In a challenge or the time attack: its limit, and whether extra moves or time may still be offered.
  MissionType mission = MissionType::Other;
  bool extraAllowed = false;
  // Outside challenges: the sort level's move packs bought with ads; none when no sort level is in play
  // (a declined revive of the shapes mode).
  std::optional<std::int32_t> adMovePacksUsed;
  std::int32_t maxMovesByAdUsages = 0;
};

// What the window shows for those facts.
struct FailedWindowView {
  std::string header = "Failed";
  ContinueButtonTextType caption = ContinueButtonTextType::Continue;
  // False leaves the offer buttons and the phrase as the template has them.
  bool chooseOffer = false;
  bool extraMoves = false;
  bool extraTime = false;
  FailPhrase phrase = FailPhrase::Template;
};

FailedWindowView ChooseFailedWindowView(const FailedLevelFacts& facts);

}  // namespace Game
