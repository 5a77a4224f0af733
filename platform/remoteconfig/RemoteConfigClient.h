#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "platform/http/HttpClient.h"
#include "platform/remoteconfig/RemoteConfigSettings.h"

namespace platform {

// A failure of the remote configuration service, with the client's numeric code.
class RemoteConfigError : public std::runtime_error {
 public:
  enum Code { NotConfigured = 1, Network = 2, BadStatus = 3, MalformedAnswer = 4 };
  RemoteConfigError(Code code, const std::string& message) : std::runtime_error(message), code_(code) {}
  int ErrorCode() const { return code_; }

 private:
  Code code_;
};

// The desktop stand-in of the remote configuration service's client. A fetch is one GET of the configured
// address, answered by a JSON object of key -> value: a string holds the value's JSON text as it is (meta
// data included), any other JSON value stands for its own text. Fetched values wait until Activate() makes
// them the ones that GetKeys and GetValue read. Values live in memory only. Safe to use from any thread.
class RemoteConfigClient {
 public:
  explicit RemoteConfigClient(RemoteConfigSettings settings,
                              std::shared_ptr<const HttpClient> http = std::make_shared<HttpClient>());

  // Requests on the worker pool and completes there. Without an address, fails at once. The stand-in
  // keeps no store between runs, so every fetch asks the service; the expiration is accepted for the
  // client's contract.
  engine::Task<void> FetchAsync(double cacheExpirationSeconds);
  // Makes the last fetched values active; false when nothing new was fetched.
  bool Activate();

  // Keys of the active values starting with the prefix ("" gives all), in the service's order.
  std::vector<std::string> GetKeysByPrefix(std::string_view prefix) const;
  // The active value of the key; empty text when there is none.
  std::string GetValue(std::string_view key) const;

 private:
  using Values = std::vector<std::pair<std::string, std::string>>;

  static Values ParseAnswer(const std::string& body);
  HttpRequest FetchRequest() const;

  std::shared_ptr<const HttpClient> http_;
  const RemoteConfigSettings settings_;
  mutable std::mutex mutex_;
  std::optional<Values> fetched_;
  Values active_;
};

}  // namespace platform
