#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>

#include "platform/http/testing/LocalHttpServer.h"

namespace platform::testing {

// A local server on 127.0.0.1 whose "Date" header gives the game its network time: the device clock's now, or a
// fixed moment. Moved on, it tells a later date, as the network does when the game is opened again after a while.
class DateHeaderServer {
 public:
  // Tells the device clock's now, so that a run's dates agree with the clock that times local notifications.
  DateHeaderServer() : DateHeaderServer(0, true) {}
  // Tells `start` (Unix seconds).
  explicit DateHeaderServer(std::time_t start) : DateHeaderServer(start, false) {}

  // From now on the dates told are this much later.
  void MoveOn(std::chrono::seconds span) { ahead_ += span.count(); }
  // The text of "Settings/GlobalDateTimeSettings" that names this server.
  std::string Settings() { return R"({"FirstWebAddress": ")" + web_.Url() + R"("})"; }

  // An HTTP date ("Fri, 18 Dec 2026 10:00:00 GMT").
  static std::string HttpDate(std::time_t moment) {
    std::tm utc{};
    ::gmtime_r(&moment, &utc);
    char text[64];
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &utc);
    return text;
  }

 private:
  DateHeaderServer(std::time_t start, bool followsTheClock) : start_(start), followsTheClock_(followsTheClock) {
    web_.Server().Get("/", [this](const httplib::Request&, httplib::Response& response) {
      const std::time_t base = followsTheClock_ ? std::time(nullptr) : start_;
      response.set_header("Date", HttpDate(base + static_cast<std::time_t>(ahead_.load())));
    });
  }

  const std::time_t start_;
  const bool followsTheClock_;
  // Seconds moved on; the server answers on its own thread.
  std::atomic<std::int64_t> ahead_{0};
  LocalHttpServer web_;
};

}  // namespace platform::testing
