#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Corvath::Utils {

// A blocking HTTP(S) client for one fetch at a time; use it off the main thread. Closed when destroyed.
class WebClient {
 public:
  WebClient();
  ~WebClient();
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  // Plain GET of the whole body. Throws std::runtime_error on a transport failure or an HTTP error status.
  std::vector<std::uint8_t> DownloadData(const std::string& address);

 private:
  void* curl_;
};

}  // namespace Corvath::Utils
