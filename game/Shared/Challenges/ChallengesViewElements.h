#pragma once

#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "game/Shared/IChallengesLevelProvider.h"

namespace Game {

// Switches template parts for challenge play when it starts: during a challenge its objects are made
// active (`Shown`) or inactive; otherwise they stay as the template has them.
template <bool Shown>
class ChallengesViewElements : public engine::Component {
 public:
  void Inject(std::shared_ptr<IChallengesLevelProvider> challenges) { challenges_ = std::move(challenges); }
  void SetObjects(const std::vector<engine::GameObject*>& objects) {
    objects_.clear();
    for (engine::GameObject* object : objects) objects_.push_back(engine::MakeWeak(object));
  }

 protected:
  void Start() override {
    if (!challenges_ || !challenges_->Active()) return;
    for (const auto& object : objects_) {
      if (engine::GameObject* found = object.Get()) found->SetActive(Shown);
    }
  }

 private:
  std::shared_ptr<IChallengesLevelProvider> challenges_;
  std::vector<engine::WeakRef<engine::GameObject>> objects_;
};

class ChallengesViewElementsHider final : public ChallengesViewElements<false> {};
class ChallengesViewElementsShower final : public ChallengesViewElements<true> {};

}  // namespace Game
