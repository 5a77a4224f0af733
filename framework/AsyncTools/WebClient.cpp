/*
 * Makes one blocking request per download and rethrows a platform transport error as
 * std::runtime_error, so callers need not know the platform's error type.
 */
#include "framework/AsyncTools/WebClient.h"

#include <stdexcept>

namespace Corvath::Utils {

std::vector<std::uint8_t> WebClient::DownloadData(const std::string& address) const {
  platform::HttpResponse response;
  try {
    response = http_.Send({.url = address, .timeoutSeconds = timeoutSeconds_, .maxAnswerBytes = maxBytes_});
  } catch (const platform::HttpError& error) {
    throw std::runtime_error(std::string("download failed: ") + error.what());
  }
  // Any status below 400 counts as success, so a 204 gives an empty vector rather than an error.
  if (response.status >= 400) throw std::runtime_error("download failed: HTTP status " + std::to_string(response.status));
  return {response.body.begin(), response.body.end()};
}

}  // namespace Corvath::Utils
