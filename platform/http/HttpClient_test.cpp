#include "platform/http/HttpClient.h"

#include <gtest/gtest.h>

#include <atomic>

#include "engine/async/testing/FrameDriver.h"
#include "platform/http/testing/LocalHttpServer.h"

namespace platform {
namespace {

using testing::LocalHttpServer;

class HttpClientTest : public ::testing::Test {
 protected:
  // Send refuses the main thread; the test body is not one unless a runtime is current.
  HttpResponse SendOffMain(const HttpRequest& request) {
    HttpResponse response;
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

  HttpErrorKind FailureKind(const HttpRequest& request) {
    try {
      SendOffMain(request);
    } catch (const HttpError& error) {
      return error.Kind();
    }
    ADD_FAILURE() << "no HttpError for " << request.url;
    return HttpErrorKind::Transport;
  }

  // Outlives the server, whose handler threads may still be waking from it when a test ends.
  testing::ReleaseGate gate_;
  LocalHttpServer server_;
  HttpClient client_;
};

TEST_F(HttpClientTest, SendsMethodHeadersAndBodyAndReadsTheAnswer) {
  server_.Server().Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
    response.status = 201;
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
  for (const HttpRequest& request : {HttpRequest{.url = "file:///etc/passwd"}, HttpRequest{.url = "ftp://x/"},
                                     HttpRequest{.method = "GET\r\nX: y", .url = server_.Url()},
                                     HttpRequest{.url = server_.Url(), .headers = {{"X", "a\r\nInjected: 1"}}},
                                     HttpRequest{.url = server_.Url(), .timeoutSeconds = 0}}) {
    EXPECT_EQ(FailureKind(request), HttpErrorKind::InvalidRequest) << request.url;
  }
}

TEST_F(HttpClientTest, ServerDownIsAConnectionFailure) {
  EXPECT_EQ(FailureKind({.url = testing::UnusedLocalUrl()}), HttpErrorKind::Connection);
}

TEST_F(HttpClientTest, SlowAnswerTimesOut) {
  server_.Server().Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
    gate_.Wait();
    response.set_content("late", "text/plain");
  });
  EXPECT_EQ(FailureKind({.url = server_.Url("/slow"), .timeoutSeconds = 0.2}), HttpErrorKind::Timeout);
  gate_.Release();
}

TEST_F(HttpClientTest, SendAsyncRunsOffTheMainThreadAndResumesOnIt) {
  engine::testing::FrameDriver driver;
  std::atomic<bool> handledOffMain = false;
  server_.Server().Get("/hello", [&](const httplib::Request&, httplib::Response& response) {
    handledOffMain = true;
    response.set_content("hi", "text/plain");
  });
  EXPECT_THROW(client_.Send({.url = server_.Url("/hello")}), std::logic_error);

  bool resumedOnMain = false;
  std::string body;
  const HttpRequest request{.url = server_.Url("/hello")};
  auto run = [&]() -> engine::Task<void> {
    const HttpResponse response = co_await client_.SendAsync(request);
    resumedOnMain = driver.Runtime().IsMainThread();
    body = response.body;
  };
  engine::Task<void> task = run();
  ASSERT_TRUE(driver.RunUntil([&] { return task.IsDone(); }));
  task.Result();
  EXPECT_TRUE(handledOffMain);
  EXPECT_TRUE(resumedOnMain);
  EXPECT_EQ(body, "hi");
}

TEST_F(HttpClientTest, SendAsyncHandsFailuresToTheAwaiter) {
  engine::testing::FrameDriver driver;
  engine::Task<HttpResponse> task = client_.SendAsync({.url = testing::UnusedLocalUrl()});
  ASSERT_TRUE(driver.RunUntil([&] { return task.IsDone(); }));
  EXPECT_THROW(task.Result(), HttpError);
}

}  // namespace
}  // namespace platform
