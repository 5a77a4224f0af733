#pragma once

#include <stdexcept>

#include "engine/di/DiContainer.h"

namespace Corvath::Core {

// A container installer: the container fills its injected members, then it makes its bindings.
class Installer {
 public:
  virtual ~Installer() = default;

  // The container the installer will bind into; verification may already read the run's services from it.
  void AttachTo(engine::DiContainer& container) { container_ = &container; }

  void InstallInto(engine::DiContainer& container) {
    AttachTo(container);
    InjectMembers(container);
    InstallBindings();
  }

  virtual void InstallBindings() = 0;

 protected:
  engine::DiContainer& Container() const {
    if (container_ == nullptr) throw std::logic_error("the installer is not attached to a container");
    return *container_;
  }
  // An installer with injected members overrides this as `container.Inject(*this);`, which calls its own
  // `void Inject(...)` (the container cannot see a derived class's Inject through this base).
  virtual void InjectMembers(engine::DiContainer& container) { (void)container; }

 private:
  engine::DiContainer* container_ = nullptr;
};

}  // namespace Corvath::Core
