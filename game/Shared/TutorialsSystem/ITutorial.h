#pragma once

#include <cstdint>

namespace Game {

// The bases are virtual so that a concrete tutorial can take its operations from Tutorial<T, TC> and its
// family from one of the interfaces below.
class ITutorial {
 public:
  virtual ~ITutorial() = default;
  virtual void Activate() = 0;
  virtual void Deactivate() = 0;
};

// A tutorial that belongs to one level number of its family.
class ILevelTutorial : public virtual ITutorial {
 public:
  virtual std::int32_t TargetLevel() const = 0;
};

// The families: each loader is handed exactly the tutorials bound to its family's interface.
class ISortLevelTutorial : public virtual ILevelTutorial {};
class IAdditionalFlaskTutorial : public virtual ILevelTutorial {};
class ITimeAttackLevelTutorial : public virtual ILevelTutorial {};
class IChallengeLevelTutorial : public virtual ILevelTutorial {
 public:
  virtual void ActivateBase() = 0;
};
class IShapesLevelTutorial : public virtual ILevelTutorial {};
class IShapesHintTutorial : public virtual ILevelTutorial {};

}  // namespace Game
