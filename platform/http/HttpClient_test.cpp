/*
 * Exercises the client against a real web server on the loopback address, with handlers registered
 * by each test. Tests without a runtime go through helpers that call Send on a worker thread and
 * bring its result or exception back. The shutdown and asynchronous tests create a FrameDriver,
 * which makes the test's thread the main thread of a current runtime. Handlers run on the server's
 * threads, so what they share with a test is atomic or guarded by a gate. Slow handlers have to be
 * let go before the server is destroyed, since its destructor joins.
 */
#include "platform/http/HttpClient.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "engine/async/testing/FrameDriver.h"
#include "engine/async/testing/LogCapture.h"
#include "platform/http/testing/LocalHttpServer.h"

namespace platform {
namespace {

using testing::LocalHttpServer;

class HttpClientTest : public ::testing::Test {
 protected:
  // Send refuses the main thread; the test body is not one unless a runtime is current.
  HttpResponse SendOffMain(const HttpRequest& request) {
    HttpResponse response;
    // An exception that left the thread function would end the process, so it is carried over and
    // rethrown after the join.
    std::exception_ptr failure;
    std::thread worker([&] {
      try {
        response = client_.Send(request);
      } catch (...) {
        failure = std::current_exception();
      }
    });
    worker.join();
    if (failure) std::rethrow_exception(failure);
    return response;
  }

  // Catches only HttpError; another exception type passes through and fails the test. The value
  // after ADD_FAILURE merely satisfies the return type.
  HttpErrorKind FailureKind(const HttpRequest& request) {
    try {
      SendOffMain(request);
    } catch (const HttpError& error) {
      return error.Kind();
    }
    ADD_FAILURE() << "no HttpError for " << request.url;
    return HttpErrorKind::Transport;
  }

  // Outlive the server, whose handler threads may still be waking from them when a test ends.
  testing::ReleaseGate gate_;
  // Tells streaming handlers to finish early.
  std::atomic<bool> stop_ = false;
  LocalHttpServer server_;
  HttpClient client_;

  // Runs before the members are destroyed, even after a failed assertion, so that a handler still
  // streaming does not hold up the server's join.
  void TearDown() override { stop_ = true; }
};

TEST_F(HttpClientTest, SendsMethodHeadersAndBodyAndReadsTheAnswer) {
  server_.Server().Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
    response.status = 201;
    // Sends the received values back, so one answer proves both directions: the token through a
    // header, the body and its type through the content.
    response.set_header("X-Seen", request.get_header_value("X-Token"));
    response.set_content(request.body + "|" + request.get_header_value("Content-Type"), "text/plain");
  });
  HttpRequest request{.method = "POST",
                      .url = server_.Url("/echo"),
                      .headers = {{"X-Token", "abc"}, {"Content-Type", "application/json"}},
                      .body = "{}"};
  const HttpResponse response = SendOffMain(request);
  EXPECT_EQ(response.status, 201);
  EXPECT_TRUE(response.IsSuccess());
  EXPECT_EQ(response.body, "{}|application/json");
  // The name differs in letter case from the one the server set, and the value must come without
  // its surrounding space and line end.
  EXPECT_EQ(response.Header("x-seen"), "abc");
}

TEST_F(HttpClientTest, AnErrorStatusIsAResponse) {
  server_.Server().Get("/missing", [](const httplib::Request&, httplib::Response& response) {
    response.status = 404;
    response.set_content("nope", "text/plain");
  });
  const HttpResponse response = SendOffMain({.url = server_.Url("/missing")});
  EXPECT_EQ(response.status, 404);
  EXPECT_FALSE(response.IsSuccess());
  EXPECT_EQ(response.body, "nope");
}

TEST_F(HttpClientTest, RefusesBadRequestsBeforeSending) {
  // Each request has a single flaw: a scheme other than http or https (twice), a line break in the
  // method, a line break in a header value, and a time-out of 0. Where the address is the running
  // server's, only that flaw can explain the refusal.
  for (const HttpRequest& request : {HttpRequest{.url = "file:///etc/passwd"}, HttpRequest{.url = "ftp://x/"},
                                     HttpRequest{.method = "GET\r\nX: y", .url = server_.Url()},
                                     HttpRequest{.url = server_.Url(), .headers = {{"X", "a\r\nInjected: 1"}}},
                                     HttpRequest{.url = server_.Url(), .timeoutSeconds = 0}}) {
    EXPECT_EQ(FailureKind(request), HttpErrorKind::InvalidRequest) << request.url;
  }
}

TEST_F(HttpClientTest, ServerDownIsAConnectionFailure) {
  // Nothing listens at this address, so the connection itself is refused, and that must be told
  // apart from a time-out.
  EXPECT_EQ(FailureKind({.url = testing::UnusedLocalUrl()}), HttpErrorKind::Connection);
}

TEST_F(HttpClientTest, SlowAnswerTimesOut) {
  server_.Server().Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
    // Holds the answer back until the client has given up, so the result does not hang on how long
    // a sleep lasts.
    gate_.Wait();
    response.set_content("late", "text/plain");
  });
  EXPECT_EQ(FailureKind({.url = server_.Url("/slow"), .timeoutSeconds = 0.2}), HttpErrorKind::Timeout);
  // Lets the waiting handler return; the server could not be joined otherwise.
  gate_.Release();
}

// Streams `chunks` pieces of `chunk` bytes, without a length, `pause` apart, until the client goes away or
// `stop` is set.
void StreamChunks(httplib::Response& response, std::size_t chunk, std::size_t chunks, std::chrono::milliseconds pause,
                  const std::atomic<bool>& stop) {
  // The provider is called after this function has returned, so the sizes and the pause are
  // captured by value. The stop flag is captured by reference and must outlive the response.
  response.set_chunked_content_provider("application/octet-stream",
                                        [=, &stop](std::size_t offset, httplib::DataSink& sink) {
                                          // The offset counts the bytes already streamed: with 256
                                          // chunks of 4096 it ends the answer at 1,048,576.
                                          if (stop || offset >= chunk * chunks) {
                                            sink.done();
                                            return true;
                                          }
                                          std::this_thread::sleep_for(pause);
                                          const std::string piece(chunk, 'x');
                                          // A false result from write, as when the client has
                                          // gone, ends the streaming.
                                          return sink.write(piece.data(), piece.size());
                                        });
}

TEST_F(HttpClientTest, AnAnswerPastItsLimitFailsAndOneWithinItArrivesWhole) {
  server_.Server().Get("/sized", [](const httplib::Request& request, httplib::Response& response) {
    response.set_content(std::string(std::stoul(request.get_param_value("bytes")), 'x'), "text/plain");
  });
  server_.Server().Get("/stream", [this](const httplib::Request&, httplib::Response& response) {
    StreamChunks(response, 4096, 256, std::chrono::milliseconds(0), stop_);
  });
  server_.Server().Get("/headers", [](const httplib::Request&, httplib::Response& response) {
    // The values alone make 10,000 bytes, so the limit of 4000 is passed by header lines without
    // any body.
    for (int i = 0; i < 100; ++i) response.set_header("X-Filler-" + std::to_string(i), std::string(100, 'h'));
  });
  // Announced by its length, streamed without one (1 MiB), made of header lines.
  for (const std::string path : {"/sized?bytes=5000", "/stream", "/headers"}) {
    try {
      // The three paths reach the limit differently: by the announced length, by counting body
      // pieces and by counting header lines. All must end in the same error kind and message.
      SendOffMain({.url = server_.Url(path), .maxAnswerBytes = 4000});
      ADD_FAILURE() << path << " arrived";
    } catch (const HttpError& error) {
      EXPECT_EQ(error.Kind(), HttpErrorKind::TooLarge) << path;
      EXPECT_THAT(error.what(), ::testing::HasSubstr("the answer is longer than the limit of 4000 bytes")) << path;
    }
  }
  // The header lines count as well, so the 3000 body bytes leave 1000 for them.
  EXPECT_EQ(SendOffMain({.url = server_.Url("/sized?bytes=3000"), .maxAnswerBytes = 4000}).body.size(), 3000u);
  EXPECT_EQ(FailureKind({.url = server_.Url(), .maxAnswerBytes = 0}), HttpErrorKind::InvalidRequest);
}

TEST_F(HttpClientTest, ShutdownOfTheRuntimeCutsOffAnExchangeThatHangs) {
  engine::testing::FrameDriver driver;
  std::atomic<int> started = 0;
  // One byte every 50 ms, a million times, would take 50,000 s, far beyond the 3600 s time-out;
  // only the shutdown can end these exchanges within the test.
  server_.Server().Get("/trickle", [this, &started](const httplib::Request&, httplib::Response& response) {
    ++started;
    StreamChunks(response, 1, 1000000, std::chrono::milliseconds(50), stop_);
  });
  // One exchange blocking on a thread of its own and one sent from the main thread: neither may hold up the
  // end for its time-out, and neither may report a failure once the runtime is gone.
  std::optional<HttpErrorKind> blockingFailure;
  std::thread blocking([&] {
    try {
      // Allowed to block, because this thread is not the runtime's main thread.
      client_.Send({.url = server_.Url("/trickle"), .timeoutSeconds = 3600});
    } catch (const HttpError& error) {
      blockingFailure = error.Kind();
    }
  });
  const engine::testing::LogCapture errors;
  const HttpRequest request{.url = server_.Url("/trickle"), .timeoutSeconds = 3600};
  // Started on the main thread, so its way back leads through the runtime that is about to shut
  // down.
  engine::Task<HttpResponse> sending = client_.SendAsync(request);
  while (started < 2) std::this_thread::yield();
  // Comes only after both handlers have been entered, so it strikes two exchanges that are really
  // under way.
  driver.Runtime().Shutdown();
  blocking.join();
  stop_ = true;
  // Read after the join, so the plain optional needs no lock. The blocking caller gets an error,
  // while the task below ends canceled.
  EXPECT_EQ(blockingFailure, HttpErrorKind::Aborted);
  ASSERT_TRUE(sending.IsDone());
  EXPECT_TRUE(sending.IsCanceled());
  EXPECT_THAT(errors.Lines(), ::testing::IsEmpty());
}

TEST_F(HttpClientTest, SendAsyncRunsOffTheMainThreadAndResumesOnIt) {
  engine::testing::FrameDriver driver;
  std::atomic<bool> handledOffMain = false;
  server_.Server().Get("/hello", [&](const httplib::Request&, httplib::Response& response) {
    handledOffMain = true;
    response.set_content("hi", "text/plain");
  });
  // The driver has made this thread the main thread, so the blocking call must be refused with a
  // logic_error, not an HttpError.
  EXPECT_THROW(client_.Send({.url = server_.Url("/hello")}), std::logic_error);

  bool resumedOnMain = false;
  std::string body;
  const HttpRequest request{.url = server_.Url("/hello")};
  // The closure is a named variable because the coroutine reaches its captures through it and
  // would be left with dangling ones if it were a temporary.
  auto run = [&]() -> engine::Task<void> {
    const HttpResponse response = co_await client_.SendAsync(request);
    resumedOnMain = driver.Runtime().IsMainThread();
    body = response.body;
  };
  engine::Task<void> task = run();
  // The task resumes on this thread, so the test has to keep running frames; simply blocking here
  // would leave it unfinished.
  ASSERT_TRUE(driver.RunUntil([&] { return task.IsDone(); }));
  // Rethrows a failure of the coroutine, which would otherwise show only as wrong values below.
  task.Result();
  EXPECT_TRUE(handledOffMain);
  EXPECT_TRUE(resumedOnMain);
  EXPECT_EQ(body, "hi");
}

TEST_F(HttpClientTest, SendAsyncHandsFailuresToTheAwaiter) {
  engine::testing::FrameDriver driver;
  engine::Task<HttpResponse> task = client_.SendAsync({.url = testing::UnusedLocalUrl()});
  ASSERT_TRUE(driver.RunUntil([&] { return task.IsDone(); }));
  // The error arose on a pool thread, yet it surfaces here with its type intact.
  EXPECT_THROW(task.Result(), HttpError);
}

}  // namespace
}  // namespace platform
