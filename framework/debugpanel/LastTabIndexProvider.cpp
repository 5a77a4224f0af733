/*
 * Keeps the last tab index in the preferences without a range check, so the caller must test it
 * against its tabs.
 */
#include "framework/debugpanel/LastTabIndexProvider.h"

#include "engine/prefs/Preferences.h"

namespace Corvath::DebugPanel {

int LastTabIndexProvider::GetLastIndex() const { return engine::Preferences::Current().GetInt(Key, 0); }

void LastTabIndexProvider::SetLastIndex(int value) { engine::Preferences::Current().SetInt(Key, value); }

}  // namespace Corvath::DebugPanel
