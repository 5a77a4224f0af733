#pragma once

namespace Game {

// Marks the offer ladder's window; the idle and app-open ad breaks wait while it is open.
class IProposalsLadderWindow {
 public:
  virtual ~IProposalsLadderWindow() = default;
};

}  // namespace Game
