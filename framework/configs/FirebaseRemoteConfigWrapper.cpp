/*
 * Adapts the platform's remote configuration client to the interface a fetcher drives. The client
 * is requested once, in the constructor, and the methods that need it branch on whether it was
 * obtained. Without it a fetch succeeds and the key list is empty, while activating or reading a
 * value throws.
 */
#include "framework/configs/FirebaseRemoteConfigWrapper.h"

#include <stdexcept>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Log.h"
#include "framework/configs/ConfigErrors.h"

namespace Corvath::Configs {

FirebaseRemoteConfigWrapper::FirebaseRemoteConfigWrapper(const RemoteConfigClientSource& clientSource) {
  try {
    remoteConfig_ = clientSource();
  } catch (...) {
    // Swallowing the failure lets construction succeed; remoteConfig_ stays null, which is the
    // state the later methods test for.
    LogFailure(std::current_exception());
  }
}

engine::Task<void> FirebaseRemoteConfigWrapper::FetchAsync() {
  engine::Log::Info("FBRC FetchAsync called");
  if (remoteConfig_) return remoteConfig_->FetchAsync(CacheExpirationSeconds);
  // An already completed task, so that a caller awaiting the fetch resumes instead of waiting for
  // a result nobody would set.
  engine::TaskCompletionSource<void> done;
  done.SetResult();
  return done.Task();
}

bool FirebaseRemoteConfigWrapper::ApplyFetched() {
  engine::Log::Info("FBRC ApplyFetched called");
  if (!remoteConfig_) throw std::runtime_error("no remote configuration client to activate");
  return remoteConfig_->Activate();
}

std::vector<std::string> FirebaseRemoteConfigWrapper::GetKeys(std::string_view configNamespace) {
  std::vector<std::string> keys;
  if (remoteConfig_) keys = remoteConfig_->GetKeysByPrefix(configNamespace);
  std::string joined;
  for (const std::string& key : keys) joined += (joined.empty() ? "" : ", ") + key;
  engine::Log::Info("<color=yellow>Keys from FBRC</color>: " + joined);
  return keys;
}

std::unique_ptr<IConfigValueWrapper> FirebaseRemoteConfigWrapper::GetValue(std::string_view key, std::string_view) {
  if (!remoteConfig_) throw MissingConfigKeyError("no remote configuration client for " + std::string(key));
  return std::make_unique<ConfigValueWrapper>(remoteConfig_->GetValue(key), &ReplaceNewLineMarks);
}

void FirebaseRemoteConfigWrapper::LogExceptionDetails(std::exception_ptr failure) {
  try {
    // Rethrowing recovers the concrete type, so the service's own error code can be logged first;
    // `failure` must not be null.
    std::rethrow_exception(failure);
  } catch (const platform::RemoteConfigError& error) {
    engine::Log::Error("Firebase remote configs error code " + std::to_string(error.ErrorCode()) +
                       ". See next error for exception details.");
    engine::Log::Exception(error);
  } catch (...) {
    LogFailure(std::current_exception());
  }
}

}  // namespace Corvath::Configs
