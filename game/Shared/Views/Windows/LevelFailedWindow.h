#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Text.h"
#include "framework/Shared/Ui/Window.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/Views/Windows/LevelFailedRules.h"

namespace Game {

// What the failed window reads of the sort level in play: its move packs bought with ads and the
// configured limit. The sort mode answers; without it no sort level is in play.
class ISortLevelMoves {
 public:
  virtual ~ISortLevelMoves() = default;
  // None when no sort level is in play.
  virtual std::optional<std::int32_t> AdMovePacksUsed() const = 0;
  virtual std::int32_t MaxMovesByAdUsages() const = 0;
};

// What the failed window reads of the running challenge or time attack: its limit and whether extra moves
// or time may still be offered. The challenges answer; without them nothing more is offered.
class IChallengeReviveAllowance {
 public:
  virtual ~IChallengeReviveAllowance() = default;
  virtual MissionType CurrentMissionType() const = 0;
  virtual bool CanOfferExtra(MissionType mission, std::int32_t challengeLevel) const = 0;
};

struct ContinueButtonText {
  ContinueButtonTextType type = ContinueButtonTextType::Continue;
  engine::GameObject* textGO = nullptr;
};

// Opens when a level with a move or time limit runs out: extra moves or time for an ad, a restart, giving
// up, or leaving. Each leaving path runs once, and so does giving up.
class LevelFailedWindow : public Corvath::Ui::Window {
 public:
  struct Parts {
    engine::Text* failText = nullptr;
    engine::Text* failPhraseText = nullptr;
    std::string limitedMoves;
    std::string limitedTime;
    engine::GameObject* additionalMovesButton = nullptr;
    engine::GameObject* additionalTimeButton = nullptr;
    std::vector<ContinueButtonText> continueButtonTexts;
  };
  void SetParts(Parts parts) { parts_ = std::move(parts); }
  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<IChallengesLevelProvider> challenges,
              std::vector<std::shared_ptr<ISortLevelMoves>> sortMoves,
              std::vector<std::shared_ptr<IChallengeReviveAllowance>> allowances);

  void Restart();
  void GoToHome();
  void Continue();
  // Gives the level up: the failing sequence starts, once however often it is asked.
  void Lose();
  FailedLevelFacts Facts() const;
  // Whether it offers extra moves or time.
  bool OffersRevive() const;

 protected:
  void Start() override;
  void BeforeClosing() override;

 private:
  bool ClaimClosing();
  engine::Task<void> LeaveAfterFade(bool toChallenges);
  void Show(const FailedWindowView& view);

  Parts parts_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<IChallengesLevelProvider> challenges_;
  std::shared_ptr<ISortLevelMoves> sortMoves_;
  std::shared_ptr<IChallengeReviveAllowance> allowance_;
  bool isClosing_ = false;
  bool lost_ = false;
};

class LevelFailedWindowMrec final : public LevelFailedWindow {};

}  // namespace Game
