/*
 * Asks the device which private DNS it uses and either halts the chain with
 * PlayerHasPrivateDnsFromList or passes on to the version check. IsListedPrivateDns has three
 * answers: listed, not listed, and none for an unclear reply or an exception.
 * HasPlayerPrivateDnsFromList halts on the first and carries on for the other two.
 */
#include "game/Shared/Connection/PrivateDnsChecker.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "framework/Game/Flow/VersionData/VersionDataTypes.h"
#include "framework/Scripts/Utils/StringExtensions.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

void PrivateDnsChecker::Initialize() {
  subscription_ = signalBus_->Subscribe<CheckPrivateDnsInPlayer>([this] { HasPlayerPrivateDnsFromList(); });
}

bool PrivateDnsChecker::HasPlayerPrivateDnsFromList() {
  // When switched off, the plugin is not called at all.
  if (!configs_->Main.Enabled) {
    engine::Log::Info("[PrivateDnsChecker]: Not enabled.");
  } else if (const std::optional<bool> listed = IsListedPrivateDns(); !listed) {
    engine::Log::Info("[PrivateDnsChecker]: Error.");
  } else if (*listed) {
    engine::Log::Info("[PrivateDnsChecker]: Private DNS enabled on device and DNS is not allowed.");
    signalBus_->Fire<PlayerHasPrivateDnsFromList>();
    // Leaving here keeps CheckGameVersion from firing too, so a call fires one of the two signals,
    // not both.
    return true;
  }
  signalBus_->Fire<Flow::CheckGameVersion>();
  return false;
}

std::optional<bool> PrivateDnsChecker::IsListedPrivateDns() {
  try {
    plugin_->SetContext();
    const std::string enabled = plugin_->IsPrivateDnsEnabled();
    if (Corvath::Utils::StringExtensions::EqualsIgnoreCase(enabled, "false")) {
      engine::Log::Info("[PrivateDnsChecker]: Private DNS is not enabled on device.");
      return false;
    }
    if (!Corvath::Utils::StringExtensions::EqualsIgnoreCase(enabled, "true")) return std::nullopt;
    const std::string name = plugin_->GetPrivateDnsName();
    engine::Log::Info("[PrivateDnsChecker]: Player use private DNS: privateDnsName=" + name + ".");
    if (IsListed(name)) return true;
    engine::Log::Info("[PrivateDnsChecker]: Private DNS enabled on device but DNS is allowed.");
    return false;
  } catch (const std::exception& error) {
    engine::Log::Info(std::string("[PrivateDnsChecker]: Exception. ") + error.what());
    return std::nullopt;
  }
}

// An entry has to equal the whole name, letter case aside; part of a name is no match, and an
// empty list matches nothing.
bool PrivateDnsChecker::IsListed(const std::string& name) const {
  const auto& names = configs_->Main.CheckedDnsNamesList;
  return std::any_of(names.begin(), names.end(), [&name](const std::string& entry) {
    return Corvath::Utils::StringExtensions::EqualsIgnoreCase(entry, name);
  });
}

}  // namespace Game
