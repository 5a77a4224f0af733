#pragma once

namespace Game::InAppPurchases {

// Whether the offer ladder runs now; while it does, no queued bundle starts.
class IProposalsLadderActivity {
 public:
  virtual ~IProposalsLadderActivity() = default;
  virtual bool IsProposalsLadderActive() const = 0;
};

// The answer of a game without the offer ladder.
class NoProposalsLadder final : public IProposalsLadderActivity {
 public:
  bool IsProposalsLadderActive() const override { return false; }
};

}  // namespace Game::InAppPurchases
