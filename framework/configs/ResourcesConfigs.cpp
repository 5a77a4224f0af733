/*
 * Serves packaged texts from a list that FetchAsync fills on the pool; until that finishes, no
 * keys are listed and lookups throw. The wrapper must outlive the fetch.
 */
#include "framework/configs/ResourcesConfigs.h"

#include "engine/async/Awaiters.h"
#include "framework/configs/ConfigErrors.h"

namespace Corvath::Configs {

engine::Task<void> ResourcesConfigWrapper::FetchAsync() {
  co_await engine::ToThreadPool();
  std::vector<std::pair<std::string, std::string>> values;
  for (const std::string& path : resources_->List(Folder)) {
    // Drops the folder and its slash: "Configs/Shop" loses eight characters and becomes "Shop".
    values.emplace_back(path.substr(Folder.size() + 1), resources_->LoadText(path));
  }
  // Published only once every text has loaded, so a failed load leaves the earlier list intact.
  values_ = std::move(values);
}

std::vector<std::string> ResourcesConfigWrapper::GetKeys(std::string_view) {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& [key, value] : values_) keys.push_back(key);
  return keys;
}

std::unique_ptr<IConfigValueWrapper> ResourcesConfigWrapper::GetValue(std::string_view key, std::string_view) {
  for (const auto& [name, value] : values_) {
    if (name == key) return std::make_unique<SimpleValueWrapper>(value, &ReplaceNewLineMarks);
  }
  throw MissingConfigKeyError("No default config text named " + std::string(key));
}

void ResourcesConfigWrapper::LogExceptionDetails(std::exception_ptr failure) { LogFailure(failure); }

}  // namespace Corvath::Configs
