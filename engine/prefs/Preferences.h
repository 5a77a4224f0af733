#pragma once

#include "engine/prefs/PreferencesStore.h"

namespace engine {

// The platform's one key-value preferences store of the running game, reachable the way the platform's
// own static store is: set up by the host for the life of a run (tests make their own Scope).
class Preferences {
 public:
  static PreferencesStore& Current();

  class Scope {
   public:
    explicit Scope(PreferencesStore& store);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    PreferencesStore* previous_;
  };
};

}  // namespace engine
