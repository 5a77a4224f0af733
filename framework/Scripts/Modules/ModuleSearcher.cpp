/*
 * Turns the registration list into the installers to run. The constructor fixes the discovery
 * order once; each search then creates the installers, orders them by priority and drops those
 * meant for other builds or platforms.
 */
#include "framework/Scripts/Modules/ModuleSearcher.h"

#include <algorithm>
#include <stdexcept>

namespace Corvath::Core::Modules {
namespace {

void SortByDiscoveryOrder(std::vector<AutoInstalledModuleAttribute>& registrations) {
  std::sort(registrations.begin(), registrations.end(),
            [](const auto& a, const auto& b) { return a.DiscoveryOrder < b.DiscoveryOrder; });
  // After the sort equal orders are neighbours, so one pass finds a clash; duplicate is the first
  // of the pair, which makes std::next valid below.
  const auto duplicate =
      std::adjacent_find(registrations.begin(), registrations.end(),
                         [](const auto& a, const auto& b) { return a.DiscoveryOrder == b.DiscoveryOrder; });
  if (duplicate != registrations.end()) {
    throw std::invalid_argument("Modules " + duplicate->TypeName + " and " + std::next(duplicate)->TypeName +
                                " share the discovery order " + std::to_string(duplicate->DiscoveryOrder));
  }
}

bool IsMeantForThisBuild(const IModuleInstaller& module, BuildType build) {
  // One shared bit is enough: Mobile (6) & Android (4) gives 4 and passes, IOS (2) & 4 gives 0 and
  // fails.
  return HasFlag(module.SupportedBuildType(), build) && HasFlag(module.SupportedPlatformType(), PlatformType::Android);
}

}  // namespace

ModuleSearcher::ModuleSearcher(std::vector<AutoInstalledModuleAttribute> registrations, BuildType build)
    : registrations_(std::move(registrations)), build_(build) {
  SortByDiscoveryOrder(registrations_);
}

std::vector<std::shared_ptr<IModuleInstaller>> ModuleSearcher::FindActiveModules() const {
  std::vector<std::shared_ptr<IModuleInstaller>> modules;
  modules.reserve(registrations_.size());
  for (const AutoInstalledModuleAttribute& registration : registrations_) modules.push_back(registration.Create());
  // A plain std::sort could swap modules of equal priority and lose the discovery order.
  std::stable_sort(modules.begin(), modules.end(),
                   [](const auto& a, const auto& b) { return a->Priority() < b->Priority(); });
  std::erase_if(modules, [this](const auto& module) { return !IsMeantForThisBuild(*module, build_); });
  return modules;
}

}  // namespace Corvath::Core::Modules
