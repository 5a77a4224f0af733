#pragma once

#include "engine/async/Task.h"
#include "platform/http/HttpTypes.h"

namespace platform {

// HTTP(S) exchanges over libcurl. Send blocks for the whole exchange, so it is for worker threads (it
// refuses to run on the main thread); SendAsync runs it on the worker pool. The client holds no state:
// one object may serve any number of threads at once.
class HttpClient {
 public:
  virtual ~HttpClient() = default;

  // Throws HttpError when no response arrives, when the answer is longer than the request allows, or when the
  // current AsyncRuntime shuts down meanwhile (the exchange is cut off then); an error status is returned
  // like any other.
  virtual HttpResponse Send(const HttpRequest& request) const;

  // Sends on the worker pool. Started on the main thread, it resumes there; elsewhere it resumes on the
  // pool thread that finished. Failures travel to the awaiter. The client must outlive the task.
  // Inside a coroutine, pass a named request: this compiler moves a braced temporary of a co_await
  // expression into the frame byte by byte, which breaks its strings.
  engine::Task<HttpResponse> SendAsync(HttpRequest request) const;
};

}  // namespace platform
