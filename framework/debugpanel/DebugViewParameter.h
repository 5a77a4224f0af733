#pragma once

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"

namespace Corvath::DebugPanel {

// A screen component that shows one value.
template <class TValue>
class DebugViewParameter : public engine::Component {
 public:
  virtual void ApplyValue(TValue value) = 0;
};

// Holds one value for a view that may come and go: the value reaches the view whenever either is set and the
// view is alive.
template <class TInstance, class TValue>
class DebugViewParameterController {
 public:
  explicit DebugViewParameterController(TValue initial = TValue{}) : value_(initial) {}

  void SetInstance(TInstance* instance) {
    instance_ = engine::MakeWeak(instance);
    Synchronise();
  }
  void SetNewAlpha(TValue value) {
    value_ = value;
    Synchronise();
  }
  TValue Value() const { return value_; }

 private:
  void Synchronise() {
    if (instance_) instance_->ApplyValue(value_);
  }

  engine::WeakRef<TInstance> instance_;
  TValue value_;
};

}  // namespace Corvath::DebugPanel
