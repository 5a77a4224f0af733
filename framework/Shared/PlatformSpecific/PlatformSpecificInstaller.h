#pragma once

#include "framework/Scripts/Modules/ModuleInstaller.h"

namespace VelloricGames::PlatformSpecific {

// The store page, the review request and the per-session shown flag.
class PlatformSpecificInstaller final : public Corvath::Core::Modules::ModuleInstaller {
 public:
  void InstallBindings() override;
  std::string Name() const override { return "VelloricGames.PlatformSpecific"; }
};

}  // namespace VelloricGames::PlatformSpecific
