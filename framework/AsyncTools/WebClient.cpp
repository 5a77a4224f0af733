#include "framework/AsyncTools/WebClient.h"

#include <curl/curl.h>

#include <mutex>
#include <stdexcept>

namespace Corvath::Utils {
namespace {

std::size_t Append(char* data, std::size_t size, std::size_t count, void* body) {
  auto* bytes = static_cast<std::vector<std::uint8_t>*>(body);
  bytes->insert(bytes->end(), data, data + size * count);
  return size * count;
}

void Check(CURLcode code) {
  if (code != CURLE_OK) throw std::runtime_error(std::string("download failed: ") + curl_easy_strerror(code));
}

}  // namespace

WebClient::WebClient() {
  static std::once_flag globalInit;
  std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  curl_ = curl_easy_init();
  if (curl_ == nullptr) throw std::runtime_error("download failed: cannot open a web client");
}

WebClient::~WebClient() { curl_easy_cleanup(curl_); }

std::vector<std::uint8_t> WebClient::DownloadData(const std::string& address) {
  std::vector<std::uint8_t> body;
  CURL* curl = curl_;
  curl_easy_reset(curl);
  Check(curl_easy_setopt(curl, CURLOPT_URL, address.c_str()));
  // Only web addresses: an address must not reach files or other protocols.
  Check(curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https"));
  Check(curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https"));
  Check(curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L));
  Check(curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L));
  Check(curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Append));
  Check(curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body));
  Check(curl_easy_perform(curl));
  long status = 0;
  Check(curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status));
  if (status >= 400) throw std::runtime_error("download failed: HTTP status " + std::to_string(status));
  return body;
}

}  // namespace Corvath::Utils
