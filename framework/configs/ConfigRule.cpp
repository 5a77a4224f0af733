/*
 * Decides from the meta data alone whether a fetched value replaces the cached one. Each rule
 * answers or passes the pair on through ConfigRule::ShouldReplace, so the order set in
 * MakeRuleChain decides which rule has the last word.
 */
#include "framework/configs/ConfigRule.h"

namespace Corvath::Configs {
namespace {

int TypeRank(const std::string& type) {
  if (type == ConfigMetaType::Forever) return 1;
  if (type == ConfigMetaType::Version) return 2;
  if (type == ConfigMetaType::ConcreteVersion) return 3;
  if (type == ConfigMetaType::Every) return 4;
  return 0;
}

}  // namespace

bool PriorityRule::ShouldReplace(const ConfigMeta& oldConfig, const ConfigMeta& newConfig) const {
  // Cached 5 against fetched 3 is false at once, even for an "every_time" value; 5 against 5 asks
  // the next rule.
  if (oldConfig.priority != newConfig.priority) return oldConfig.priority < newConfig.priority;
  return ConfigRule::ShouldReplace(oldConfig, newConfig);
}

bool EveryTimeRule::ShouldReplace(const ConfigMeta& oldConfig, const ConfigMeta& newConfig) const {
  return newConfig.type == ConfigMetaType::Every || ConfigRule::ShouldReplace(oldConfig, newConfig);
}

bool ConcreteVersionRule::ShouldReplace(const ConfigMeta& oldConfig, const ConfigMeta& newConfig) const {
  if (newConfig.type != ConfigMetaType::ConcreteVersion) return ConfigRule::ShouldReplace(oldConfig, newConfig);
  return versionProvider_->ParseVersionString(newConfig.appVersion.value_or("")) == versionProvider_->CurrentVersion();
}

bool NewVersionRule::ShouldReplace(const ConfigMeta& oldConfig, const ConfigMeta& newConfig) const {
  // Outside a new version's first run the pair goes on, so a "single_version" value can still win
  // over "forever" by rank.
  if (newConfig.type == ConfigMetaType::Version && versionProvider_->IsNewVersion()) return true;
  return ConfigRule::ShouldReplace(oldConfig, newConfig);
}

bool TypeRule::ShouldReplace(const ConfigMeta& oldConfig, const ConfigMeta& newConfig) const {
  const int oldRank = TypeRank(oldConfig.type);
  const int newRank = TypeRank(newConfig.type);
  // In the built chain fetched "every_time" and "concrete_version" values are answered earlier, so
  // here ranks 3 and 4 matter for the cached side.
  if (oldRank != newRank) return oldRank < newRank;
  return ConfigRule::ShouldReplace(oldConfig, newConfig);
}

std::shared_ptr<const IConfigRule> MakeRuleChain(std::shared_ptr<const IVersionProvider> versionProvider) {
  // Built from the last link to the first, as each constructor takes its successor.
  auto type = std::make_shared<TypeRule>();
  auto newVersion = std::make_shared<NewVersionRule>(versionProvider, type);
  auto concrete = std::make_shared<ConcreteVersionRule>(versionProvider, newVersion);
  auto everyTime = std::make_shared<EveryTimeRule>(concrete);
  return std::make_shared<PriorityRule>(everyTime);
}

}  // namespace Corvath::Configs
