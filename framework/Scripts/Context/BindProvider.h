#pragma once

#include "engine/di/DiContainer.h"
#include "framework/Scripts/Context/Provider.h"

namespace Corvath::Core {

// One shared Provider<T> under itself, IProvider<T> (for readers) and IRegistry<T> (for the component).
template <class T>
void BindProvider(engine::DiContainer& container) {
  container.Bind<Provider<T>, IProvider<T>, IRegistry<T>>().template To<Provider<T>>().AsSingle();
}

}  // namespace Corvath::Core
