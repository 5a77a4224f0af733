#pragma once

#include <memory>

#include "framework/configs/ConfigMeta.h"
#include "framework/configs/VersionProvider.h"

namespace Corvath::Configs {

// One link of the chain that decides whether a fetched value replaces the cached one: it answers, or hands
// the pair to the next link; the end of the chain answers false.
class IConfigRule {
 public:
  virtual ~IConfigRule() = default;
  virtual bool ShouldReplace(const ConfigMeta& oldConfig, const ConfigMeta& newConfig) const = 0;
};

class ConfigRule : public IConfigRule {
 public:
  explicit ConfigRule(std::shared_ptr<const IConfigRule> nextRule = nullptr) : NextRule(std::move(nextRule)) {}
  bool ShouldReplace(const ConfigMeta& oldConfig, const ConfigMeta& newConfig) const override {
    return NextRule && NextRule->ShouldReplace(oldConfig, newConfig);
  }

  std::shared_ptr<const IConfigRule> NextRule;
};

// A higher priority wins either way; equal priorities go on.
class PriorityRule final : public ConfigRule {
 public:
  using ConfigRule::ConfigRule;
  bool ShouldReplace(const ConfigMeta& oldConfig, const ConfigMeta& newConfig) const override;
};

// "every_time" values are always taken.
class EveryTimeRule final : public ConfigRule {
 public:
  using ConfigRule::ConfigRule;
  bool ShouldReplace(const ConfigMeta& oldConfig, const ConfigMeta& newConfig) const override;
};

// A "concrete_version" value is taken exactly when it names the running version; no later rule is asked.
class ConcreteVersionRule final : public ConfigRule {
 public:
  ConcreteVersionRule(std::shared_ptr<const IVersionProvider> versionProvider, std::shared_ptr<const IConfigRule> next)
      : ConfigRule(std::move(next)), versionProvider_(std::move(versionProvider)) {}
  bool ShouldReplace(const ConfigMeta& oldConfig, const ConfigMeta& newConfig) const override;

 private:
  std::shared_ptr<const IVersionProvider> versionProvider_;
};

// A "single_version" value is taken on the first run of a new application version.
class NewVersionRule final : public ConfigRule {
 public:
  NewVersionRule(std::shared_ptr<const IVersionProvider> versionProvider, std::shared_ptr<const IConfigRule> next)
      : ConfigRule(std::move(next)), versionProvider_(std::move(versionProvider)) {}
  bool ShouldReplace(const ConfigMeta& oldConfig, const ConfigMeta& newConfig) const override;

 private:
  std::shared_ptr<const IVersionProvider> versionProvider_;
};

// The type of higher rank wins: forever < single_version < concrete_version < every_time; unknown types
// rank below all.
class TypeRule final : public ConfigRule {
 public:
  using ConfigRule::ConfigRule;
  bool ShouldReplace(const ConfigMeta& oldConfig, const ConfigMeta& newConfig) const override;
};

// Priority -> every time -> concrete version -> new version -> type -> false.
std::shared_ptr<const IConfigRule> MakeRuleChain(std::shared_ptr<const IVersionProvider> versionProvider);

}  // namespace Corvath::Configs
