/*
 * Decides which value a key yields: a stored entry stays until the rule chain lets a freshly
 * fetched one replace it. Initialize must run before GetOrUpdateConfig, and a provider must be set
 * for fetching to succeed. Entries are stored under the key alone; useMultiConfig only picks the
 * provider method.
 */
#include "framework/configs/ConfigCache.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/LogText.h"
#include "framework/configs/ConfigErrors.h"

namespace Corvath::Configs {

void ConfigCache::Initialize() { rule_ = MakeRuleChain(versionProvider_); }

std::string ConfigCache::GetOrUpdateConfig(std::string_view key, bool useMultiConfig) {
  // Checked even for a key without an entry, so a forgotten Initialize shows at the first request.
  if (!rule_) throw std::logic_error("the configuration cache was not initialized");
  const auto stored = save_.configs.find(std::string(key));
  if (stored == save_.configs.end()) {
    // Nothing cached yet: the value just fetched is the one to compare with, so it is fetched once.
    const std::optional<Config> fetched = GetConfig(key, useMultiConfig);
    if (!fetched) throw MissingConfigKeyError("No config cached or fetched for key " + std::string(key));
    return fetched->value;
  }
  const std::optional<Config> cached = stored->second;
  const std::optional<Config> fetched = FetchConfig(key, useMultiConfig);
  // A failed or empty fetch leaves the cached value in force.
  if (fetched && rule_->ShouldReplace(cached->meta, fetched->meta)) {
    // A refused key still gets its fetched value returned, but not stored.
    if (!refused_.contains(key)) save_.configs[std::string(key)] = *fetched;
    return fetched->value;
  }
  return cached->value;
}

std::optional<Config> ConfigCache::GetConfig(std::string_view key, bool useMultiConfig) {
  if (const auto found = save_.configs.find(std::string(key)); found != save_.configs.end()) return found->second;
  std::optional<Config> fetched = FetchConfig(key, useMultiConfig);
  if (fetched && !refused_.contains(key)) save_.configs[std::string(key)] = *fetched;
  return fetched;
}

void ConfigCache::Forget(std::string_view key) {
  // Recorded even when no entry exists, so a later fetch cannot store the key.
  refused_.emplace(key);
  if (const auto found = save_.configs.find(std::string(key)); found != save_.configs.end()) save_.configs.erase(found);
}

std::optional<Config> ConfigCache::FetchConfig(std::string_view key, bool useMultiConfig) {
  std::string text;
  try {
    if (!provider_) throw std::logic_error("the configuration cache has no provider");
    text = useMultiConfig ? provider_->GetMultiConfigOf(key) : provider_->GetConfigOf(key);
  } catch (...) {
    engine::Log::Error("Failed to fetch config from provider: " + std::string(key));
    LogFailure(std::current_exception());
    return std::nullopt;
  }
  // Empty text counts as no value, the same as a failed fetch.
  if (text.empty()) return std::nullopt;
  try {
    return metaExtractor_->SplitConfig(text);
  } catch (...) {
    engine::Log::Error("Failed to parse config with key: " + std::string(key) +
                       ". Please check that config has valid meta or no meta at all.\n" + engine::LogText(text));
    LogFailure(std::current_exception());
    // The whole text becomes the value, with default meta data: "_meta" comes back as "_meta".
    return Config{{}, text};
  }
}

}  // namespace Corvath::Configs
