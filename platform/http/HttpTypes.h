#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct HttpHeader {
  std::string name;
  std::string value;
};

struct HttpRequest {
  std::string method = "GET";
  // Only http:// and https:// addresses are accepted, also for redirects.
  std::string url;
  std::vector<HttpHeader> headers{};
  std::string body{};
  // The whole exchange, connecting included.
  double timeoutSeconds = 30.0;
  // The most bytes of the answer (header lines and body together) that are taken in; a longer answer fails
  // the exchange instead of filling the memory.
  std::size_t maxAnswerBytes = DefaultMaxAnswerBytes;

  static constexpr std::size_t DefaultMaxAnswerBytes = 16 * 1024 * 1024;
};

struct HttpResponse {
  long status = 0;
  // As the server sent them, of the last response when redirects were followed.
  std::vector<HttpHeader> headers{};
  std::string body{};

  bool IsSuccess() const { return status >= 200 && status < 300; }
  // The first header of that name, compared ignoring letter case.
  std::optional<std::string> Header(std::string_view name) const;
};

enum class HttpErrorKind {
  InvalidRequest,  // a bad method, address or header; nothing was sent
  Timeout,
  Connection,  // the host could not be resolved or reached
  TooLarge,    // the answer went past the request's maxAnswerBytes
  Aborted,     // the asynchronous runtime shut down during the exchange
  Transport,   // any other failure of the exchange
};

// The exchange did not produce a response. An answer with an error status is a response, not an HttpError.
class HttpError : public std::runtime_error {
 public:
  HttpError(HttpErrorKind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
  HttpErrorKind Kind() const { return kind_; }

 private:
  HttpErrorKind kind_;
};

}  // namespace platform
