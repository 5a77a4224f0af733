/*
 * Fetches key-value settings over HTTP and holds them in two stages. FetchAsync builds the
 * request, sends it, parses the answer and leaves the result in fetched_; Activate moves that into
 * active_, which the getters read. The mutex guards both stages, while the settings are const and
 * read without it. A failed fetch changes neither stage.
 */
#include "platform/remoteconfig/RemoteConfigClient.h"

#include <nlohmann/json.hpp>

#include "engine/async/Awaiters.h"

namespace platform {

RemoteConfigClient::RemoteConfigClient(RemoteConfigSettings settings, std::shared_ptr<const HttpClient> http)
    : http_(std::move(http)), settings_(std::move(settings)) {}

HttpRequest RemoteConfigClient::FetchRequest() const {
  if (settings_.url.empty()) {
    throw RemoteConfigError(RemoteConfigError::NotConfigured, "no remote configuration address is configured");
  }
  return HttpRequest{.method = "GET",
                     .url = settings_.url,
                     .headers = {{"Accept", "application/json"}},
                     .body = {},
                     .timeoutSeconds = settings_.fetchTimeoutSeconds,
                     .maxAnswerBytes = settings_.maxAnswerBytes};
}

engine::Task<void> RemoteConfigClient::FetchAsync(double /*cacheExpirationSeconds*/) {
  // Throws before the first await when no address is set, so the task is already faulted when the
  // caller gets it.
  const HttpRequest request = FetchRequest();
  HttpResponse response;
  std::optional<std::string> networkFailure;
  try {
    // Through SendAsync: an exchange cut off at shutdown then ends with the runtime, unreported.
    engine::Task<HttpResponse> sending = http_->SendAsync(request);
    response = co_await sending;
  } catch (const HttpError& error) {
    // Only the text is kept here, because a catch handler cannot co_await and the error is to be
    // thrown after the hop to the pool.
    networkFailure = error.what();
  }
  // Read on the pool, and complete there: the answer may be megabytes of JSON.
  co_await engine::ToThreadPool();
  if (networkFailure) throw RemoteConfigError(RemoteConfigError::Network, *networkFailure);
  if (!response.IsSuccess()) {
    throw RemoteConfigError(RemoteConfigError::BadStatus,
                            "remote configuration answered HTTP status " + std::to_string(response.status));
  }
  // Parsed before the lock is taken, so a large answer does not hold up the getters.
  Values values = ParseAnswer(response.body);
  std::lock_guard lock(mutex_);
  fetched_ = std::move(values);
}

RemoteConfigClient::Values RemoteConfigClient::ParseAnswer(const std::string& body) {
  // The ordered type keeps the keys in document order. With exceptions turned off, bad JSON comes
  // back as a discarded value and gets the client's own error code below.
  const nlohmann::ordered_json answer = nlohmann::ordered_json::parse(body, nullptr, false);
  if (answer.is_discarded() || !answer.is_object()) {
    throw RemoteConfigError(RemoteConfigError::MalformedAnswer,
                            "remote configuration answer is not a JSON object");
  }
  Values values;
  for (const auto& [key, value] : answer.items()) {
    // A string gives its unescaped text without quotes; anything else is written compactly, so [1,
    // 2] becomes "[1,2]".
    values.emplace_back(key, value.is_string() ? value.get<std::string>() : value.dump());
  }
  return values;
}

bool RemoteConfigClient::Activate() {
  std::lock_guard lock(mutex_);
  if (!fetched_) return false;
  // The whole set is replaced: a key absent from the new answer is no longer active.
  active_ = std::move(*fetched_);
  fetched_.reset();
  return true;
}

std::vector<std::string> RemoteConfigClient::GetKeysByPrefix(std::string_view prefix) const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> keys;
  for (const auto& [key, value] : active_) {
    if (key.starts_with(prefix)) keys.push_back(key);
  }
  return keys;
}

std::string RemoteConfigClient::GetValue(std::string_view key) const {
  std::lock_guard lock(mutex_);
  for (const auto& [activeKey, value] : active_) {
    // Returned as a copy, since a later Activate may replace the stored text once the lock is
    // released.
    if (activeKey == key) return value;
  }
  return {};
}

}  // namespace platform
