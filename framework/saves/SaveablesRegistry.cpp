/*
 * Erases each entry holding the service's address; an unregistered service changes nothing.
 */
#include "framework/saves/SaveablesRegistry.h"

#include <algorithm>

namespace Corvath::Saves {

void SaveablesRegistry::Unregister(ISaveable& saveable) { std::erase(saveables_, &saveable); }

}  // namespace Corvath::Saves
