/*
 * Runs one HTTP exchange per call on a fresh libcurl handle. Send validates the request,
 * configures the handle, drives the transfer in short steps and turns the outcome into a response
 * or an HttpError. The two libcurl callbacks write into a response owned by Send, through a sink
 * that counts header and body bytes against one limit. SendAsync wraps the same blocking Send in a
 * hop to the worker pool. libcurl keeps pointers to the request body, the header list and the
 * sink, so these must live until the transfer is over.
 */
#include "platform/http/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/async/AsyncRuntime.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Text.h"

namespace platform {
namespace {

using engine::EqualsIgnoringCase;
using engine::Trim;

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

[[noreturn]] void Invalid(const std::string& message) { throw HttpError(HttpErrorKind::InvalidRequest, message); }

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// Runs before a handle exists, so a refused request never reaches the network. The method check
// also keeps spaces and line breaks out of the request line.
void Validate(const HttpRequest& request) {
  if (request.method.empty() || !std::all_of(request.method.begin(), request.method.end(), [](char c) {
        // The cast matters: std::isupper is undefined for negative values, which a plain char may
        // hold.
        return std::isupper(static_cast<unsigned char>(c)) != 0;
      })) {
    Invalid("HTTP method must be upper-case letters: '" + request.method + "'");
  }
  if (!StartsWithIgnoringCase(request.url, "http://") && !StartsWithIgnoringCase(request.url, "https://")) {
    Invalid("only http and https addresses are allowed: '" + request.url + "'");
  }
  if (HasLineBreak(request.url)) Invalid("line break in the address");
  for (const HttpHeader& header : request.headers) {
    // A colon would move the border between name and value, and a line break would start another
    // header line.
    if (header.name.empty() || header.name.find(':') != std::string::npos || HasLineBreak(header.name) ||
        HasLineBreak(header.value)) {
      Invalid("malformed header '" + header.name + "'");
    }
  }
  // Written as a negated comparison so that NaN fails too; infinity is caught by isfinite, because
  // the value is later rounded to whole milliseconds.
  if (!(request.timeoutSeconds > 0) || !std::isfinite(request.timeoutSeconds)) Invalid("time-out must be positive");
  if (request.maxAnswerBytes == 0) Invalid("the answer limit must be positive");
}

// Sees only codes left over after Send has dealt with an abort and an oversized answer; a code
// without a case of its own counts as Transport.
HttpErrorKind KindOf(CURLcode code) {
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
      return HttpErrorKind::Timeout;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
      return HttpErrorKind::Connection;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
      return HttpErrorKind::InvalidRequest;
    default:
      return HttpErrorKind::Transport;
  }
}

// Owns the easy handle and the header list. libcurl does not copy the list, so it is freed only
// after the handle that refers to it.
struct CurlHandle {
  CurlHandle() {
    // The global set-up must happen once per process, and several threads may open their first
    // handle together.
    static std::once_flag globalInit;
    std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    curl = curl_easy_init();
    if (curl == nullptr) throw HttpError(HttpErrorKind::Transport, "cannot open an HTTP handle");
  }
  ~CurlHandle() {
    curl_easy_cleanup(curl);
    curl_slist_free_all(headers);
  }
  CurlHandle(const CurlHandle&) = delete;
  CurlHandle& operator=(const CurlHandle&) = delete;

  CURL* curl = nullptr;
  curl_slist* headers = nullptr;
};

// Where the answer goes, and how much of it may come. A callback that takes fewer bytes than it was handed
// ends the transfer, which is how an answer past the limit is cut off.
struct AnswerSink {
  // Not owned; must outlive the transfer.
  HttpResponse* response;
  std::size_t limit;
  std::size_t received = 0;
  bool exceeded = false;

  // Compares with the room left instead of adding first, so the sum cannot overflow; received
  // never passes limit, so the subtraction cannot wrap. With a limit of 4000 and 3900 received,
  // 100 more bytes pass, and after that a single byte is refused.
  bool Admit(std::size_t bytes) {
    if (bytes > limit - received) {
      exceeded = true;
      return false;
    }
    received += bytes;
    return true;
  }
};

std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* target) {
  auto* sink = static_cast<AnswerSink*>(target);
  if (!sink->Admit(size * count)) return 0;
  sink->response->body.append(data, size * count);
  return size * count;
}

// Header lines arrive one per call; a status line starts a new response (after a redirect).
std::size_t AppendHeader(char* data, std::size_t size, std::size_t count, void* target) {
  auto* sink = static_cast<AnswerSink*>(target);
  if (!sink->Admit(size * count)) return 0;
  std::vector<HttpHeader>* headers = &sink->response->headers;
  const std::string_view line(data, size * count);
  // Only the stored headers start afresh. The byte count goes on, so the header lines of redirects
  // use up the same limit.
  if (line.starts_with("HTTP/")) {
    headers->clear();
  } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
    // Splits at the first colon only, so a value such as a time of day keeps its own colons.
    headers->push_back({std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1)))});
  }
  return size * count;
}

class Setup {
 public:
  // Turns a failed option into an exception. curl_easy_setopt is variadic and converts nothing, so
  // callers must pass the exact type an option expects: 1L rather than 1, or a curl_off_t.
  explicit Setup(CurlHandle& handle) : handle_(handle) {}
  template <class Value>
  void Option(CURLoption option, Value value) {
    const CURLcode code = curl_easy_setopt(handle_.curl, option, value);
    if (code != CURLE_OK) throw HttpError(HttpErrorKind::Transport, curl_easy_strerror(code));
  }

 private:
  CurlHandle& handle_;
};

void Configure(CurlHandle& handle, const HttpRequest& request, AnswerSink& sink) {
  Setup setup(handle);
  setup.Option(CURLOPT_URL, request.url.c_str());
  setup.Option(CURLOPT_PROTOCOLS_STR, "http,https");
  setup.Option(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  setup.Option(CURLOPT_FOLLOWLOCATION, 1L);
  setup.Option(CURLOPT_MAXREDIRS, 5L);
  // Keeps libcurl from using signals for time-outs, which would be unsuitable with several
  // threads.
  setup.Option(CURLOPT_NOSIGNAL, 1L);
  // 0.2 s becomes 200 ms. A value that rounds to 0 is raised to 1, because libcurl reads a total
  // time-out of 0 as none at all.
  const long timeoutMs = std::max(1L, std::lround(request.timeoutSeconds * 1000.0));
  setup.Option(CURLOPT_TIMEOUT_MS, timeoutMs);
  setup.Option(CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  // Without this option libcurl would wait for a body that an answer to HEAD does not have.
  if (request.method == "HEAD") {
    setup.Option(CURLOPT_NOBODY, 1L);
  } else if (request.method != "GET" || !request.body.empty()) {
    // The body is not copied, so the request must outlive the transfer. The explicit size lets it
    // contain zero bytes, and an empty POST still goes out with a body of length 0.
    setup.Option(CURLOPT_POSTFIELDS, request.body.data());
    setup.Option(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  }
  // Set for every request, since the body option above switches libcurl to POST; this puts the
  // real method name, such as PUT, on the request line.
  setup.Option(CURLOPT_CUSTOMREQUEST, request.method.c_str());
  for (const HttpHeader& header : request.headers) {
    const std::string line = header.name + ": " + header.value;
    // A failed append returns null and leaves the old list alone, so handle.headers is replaced
    // only on success and the destructor can still free it.
    curl_slist* grown = curl_slist_append(handle.headers, line.c_str());
    if (grown == nullptr) throw HttpError(HttpErrorKind::Transport, "cannot add a header");
    handle.headers = grown;
  }
  setup.Option(CURLOPT_HTTPHEADER, handle.headers);
  setup.Option(CURLOPT_WRITEFUNCTION, &AppendBody);
  setup.Option(CURLOPT_WRITEDATA, &sink);
  setup.Option(CURLOPT_HEADERFUNCTION, &AppendHeader);
  setup.Option(CURLOPT_HEADERDATA, &sink);
  // Refuses at once an answer that announces a longer body.
  setup.Option(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(std::min<std::size_t>(
                                              request.maxAnswerBytes, std::numeric_limits<curl_off_t>::max())));
}

// Runs the transfer in steps of at most kAbortCheckMs, so that a shutdown ends even an exchange that hangs.
class Transfer {
 public:
  static constexpr int kAbortCheckMs = 50;

  explicit Transfer(CurlHandle& handle) : easy_(handle.curl), multi_(curl_multi_init()) {
    // The destructor does not run when a constructor throws, so the multi handle is released here.
    if (multi_ == nullptr || curl_multi_add_handle(multi_, easy_) != CURLM_OK) {
      curl_multi_cleanup(multi_);
      throw HttpError(HttpErrorKind::Transport, "cannot start an HTTP transfer");
    }
  }
  ~Transfer() {
    // The easy handle must leave the multi handle before either is cleaned up.
    curl_multi_remove_handle(multi_, easy_);
    curl_multi_cleanup(multi_);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  // The transfer's outcome; std::nullopt when `abort` was requested first.
  std::optional<CURLcode> Run(const engine::CancellationToken& abort) {
    for (int running = 1;;) {
      // Checked before the first step as well, so nothing is sent when shutdown has already been
      // requested.
      if (abort.IsCancellationRequested()) return std::nullopt;
      if (curl_multi_perform(multi_, &running) != CURLM_OK) return CURLE_FAILED_INIT;
      if (running == 0) return Outcome();
      // Sleeps until a socket is ready or the interval ends, so an abort is noticed even when the
      // server sends nothing.
      if (curl_multi_poll(multi_, nullptr, 0, kAbortCheckMs, nullptr) != CURLM_OK) return CURLE_FAILED_INIT;
    }
  }

 private:
  // Zero running transfers means finished, not succeeded; the result itself waits in the message
  // queue.
  CURLcode Outcome() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
      if (message->msg == CURLMSG_DONE) return message->data.result;
    }
    return CURLE_FAILED_INIT;
  }

  CURL* easy_;
  CURLM* multi_;
};

// The runtime that is current ends every transfer when it shuts down, so that quitting never waits for a
// server that does not answer.
engine::CancellationToken ShutdownTokenOfCurrentRuntime() {
  const engine::AsyncRuntime* runtime = engine::AsyncRuntime::Current();
  return runtime != nullptr ? runtime->ShutdownToken() : engine::CancellationToken();
}

[[noreturn]] void Fail(const HttpRequest& request, HttpErrorKind kind, const std::string& reason) {
  throw HttpError(kind, request.method + " " + request.url + " failed: " + reason);
}

}  // namespace

// An absent header gives std::nullopt, which differs from a header present with an empty value.
std::optional<std::string> HttpResponse::Header(std::string_view name) const {
  for (const HttpHeader& header : headers) {
    if (EqualsIgnoringCase(header.name, name)) return header.value;
  }
  return std::nullopt;
}

HttpResponse HttpClient::Send(const HttpRequest& request) const {
  if (const engine::AsyncRuntime* runtime = engine::AsyncRuntime::Current(); runtime && runtime->IsMainThread()) {
    throw std::logic_error("HttpClient::Send blocks: call SendAsync on the main thread");
  }
  Validate(request);
  CurlHandle handle;
  HttpResponse response;
  AnswerSink sink{.response = &response, .limit = request.maxAnswerBytes};
  Configure(handle, request, sink);
  // The temporary Transfer is destroyed at the end of this statement, and so detaches from the
  // handle while that is still open.
  const std::optional<CURLcode> code = Transfer(handle).Run(ShutdownTokenOfCurrentRuntime());
  if (!code) Fail(request, HttpErrorKind::Aborted, "aborted at shutdown");
  // Tested before the general failure, because libcurl reports a refused piece as a write error,
  // which would come out as Transport. The second condition covers an answer whose announced
  // length is already too long.
  if (sink.exceeded || *code == CURLE_FILESIZE_EXCEEDED) {
    Fail(request, HttpErrorKind::TooLarge,
         "the answer is longer than the limit of " + std::to_string(request.maxAnswerBytes) + " bytes");
  }
  if (*code != CURLE_OK) Fail(request, KindOf(*code), curl_easy_strerror(*code));
  curl_easy_getinfo(handle.curl, CURLINFO_RESPONSE_CODE, &response.status);
  return response;
}

// Takes the request by value, so the coroutine frame keeps it alive across the thread changes.
engine::Task<HttpResponse> HttpClient::SendAsync(HttpRequest request) const {
  // Must be read before the hop below, after which the code no longer runs on the caller's thread.
  const bool startedOnMain = engine::AsyncRuntime::RequireCurrent().IsMainThread();
  co_await engine::ToThreadPool();
  std::optional<HttpResponse> response;
  std::exception_ptr failure;
  try {
    response = Send(request);
  } catch (...) {
    // Kept for later because C++ forbids co_await inside a catch handler, and the way back to the
    // main thread comes first.
    failure = std::current_exception();
  }
  // Precedes the rethrow, so success and failure both reach a main-thread caller on the main
  // thread.
  if (startedOnMain) co_await engine::ToMainThread();
  if (failure) std::rethrow_exception(failure);
  co_return std::move(*response);
}

}  // namespace platform
