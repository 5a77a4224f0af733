#pragma once

#include "engine/core/CurrentScope.h"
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

   private:
    CurrentScope<PreferencesStore> scope_;
  };
};

}  // namespace engine
