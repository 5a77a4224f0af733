#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/http/HttpClient.h"

namespace Corvath::Utils {

// A blocking HTTP(S) client for plain downloads; use it off the main thread.
class WebClient {
 public:
  static constexpr double DefaultTimeoutSeconds = 60.0;
  static constexpr std::size_t DefaultMaxBytes = 64 * 1024 * 1024;

  explicit WebClient(double timeoutSeconds = DefaultTimeoutSeconds, std::size_t maxBytes = DefaultMaxBytes)
      : timeoutSeconds_(timeoutSeconds), maxBytes_(maxBytes) {}

  // Plain GET of the whole body. Throws std::runtime_error on a transport failure, a time-out, an answer
  // longer than the limit (headers included) or an HTTP error status.
  std::vector<std::uint8_t> DownloadData(const std::string& address) const;

 private:
  platform::HttpClient http_;
  double timeoutSeconds_;
  std::size_t maxBytes_;
};

}  // namespace Corvath::Utils
