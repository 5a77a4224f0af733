#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "framework/Scripts/Context/Provider.h"
#include "game/Shared/LevelAreas/LevelAreaParent.h"

namespace Game {

// The root component of the level in play, as one mode's level class.
template <class TLevel>
class ILevelViewProvider {
 public:
  virtual ~ILevelViewProvider() = default;
  // Null before the first level was found and once its area is gone.
  virtual TLevel* Level() const = 0;
  virtual void SetLevel(TLevel* level) = 0;
};

template <class TLevel>
class ILevelViewFinder {
 public:
  virtual ~ILevelViewFinder() = default;
  virtual void FindLevelView() = 0;
};

// One per mode's level class; it holds the level weakly, so a destroyed area leaves it empty.
template <class TLevel>
class LevelViewProvider final : public ILevelViewProvider<TLevel>, public ILevelViewFinder<TLevel> {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Core::IProvider<LevelAreaParent>>>;
  explicit LevelViewProvider(std::shared_ptr<Corvath::Core::IProvider<LevelAreaParent>> parent)
      : parent_(std::move(parent)) {}

  TLevel* Level() const override { return level_.Get(); }
  void SetLevel(TLevel* level) override {
    level_ = level == nullptr ? engine::WeakRef<TLevel>{} : engine::MakeWeak(level);
  }

  // The TLevel on the area now in place; empty when there is none.
  void FindLevelView() override {
    LevelAreaParent* parent = parent_->Instance();
    LevelArea* area = parent == nullptr ? nullptr : parent->Area();
    SetLevel(area == nullptr ? nullptr : area->GetGameObject().template GetComponent<TLevel>());
  }

 private:
  std::shared_ptr<Corvath::Core::IProvider<LevelAreaParent>> parent_;
  engine::WeakRef<TLevel> level_;
};

}  // namespace Game
