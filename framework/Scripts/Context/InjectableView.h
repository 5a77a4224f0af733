#pragma once

#include <memory>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "framework/Scripts/Context/Provider.h"
#include "framework/Scripts/Context/SceneInjection.h"

namespace Corvath::Core {

// A scene component that binds itself in the application container when it wakes, replacing any earlier
// registration of its type, and then has its own members injected. Consumers ask for engine::WeakRef<T>:
// the registration outlives the component, and once the component is destroyed the reference answers null
// until the next component of the type wakes. Subclasses that wake with work of their own call
// InjectableView<T>::Awake() first.
template <class T>
class InjectableView : public engine::Component {
 protected:
  void Awake() override {
    T& self = static_cast<T&>(*this);
    engine::DiContainer& container = ApplicationContainer();
    container.Rebind<engine::WeakRef<T>>().FromInstance(std::make_shared<engine::WeakRef<T>>(engine::MakeWeak(&self)));
    container.Inject(self);
  }
};

// A scene component that hands itself to the IRegistry<T> bound in the application container (usually a
// Provider<T>) when it wakes.
template <class T>
class InjectableViewProvider : public engine::Component {
 protected:
  void Awake() override { ApplicationContainer().Resolve<IRegistry<T>>()->Registry(static_cast<T&>(*this)); }
};

}  // namespace Corvath::Core
