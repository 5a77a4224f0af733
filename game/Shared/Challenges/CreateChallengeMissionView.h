#pragma once

#include <memory>
#include <vector>

#include "framework/Scripts/Flow/Command.h"

namespace Game {

// The heads-up view of the limit the level is played under; the challenges feature answers.
class IChallengeMissionViews {
 public:
  virtual ~IChallengeMissionViews() = default;
  // Opens the moves or time view the level in play needs, unless it is open.
  virtual void OpenMissionView() = 0;
};

// A level's start (and a challenge's first) opens its mission view; without the challenges nothing opens.
class CreateChallengeMissionView final : public Corvath::Commands::Command {
 public:
  void Inject(std::vector<std::shared_ptr<IChallengeMissionViews>> views) { views_ = std::move(views); }
  engine::Task<void> Execute() override {
    for (const auto& views : views_) views->OpenMissionView();
    co_return;
  }

 private:
  std::vector<std::shared_ptr<IChallengeMissionViews>> views_;
};

}  // namespace Game
