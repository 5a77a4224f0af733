#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>

#include "platform/http/testing/LocalHttpServer.h"

namespace app::testing {

// A local server on 127.0.0.1 whose "Date" header tells the time of now, for the game's network time: a run's
// dates then agree with the device's clock, which times the local notifications. Moved on, it tells a later
// date, as the network does when the game is opened again after a while.
class NowDateServer {
 public:
  NowDateServer() {
    web_.Server().Get("/", [this](const httplib::Request&, httplib::Response& response) {
      const std::time_t now = std::time(nullptr) + static_cast<std::time_t>(ahead_.load());
      std::tm utc{};
      ::gmtime_r(&now, &utc);
      char date[64];
      std::strftime(date, sizeof date, "%a, %d %b %Y %H:%M:%S GMT", &utc);
      response.set_header("Date", date);
    });
  }
  // The text of "Settings/GlobalDateTimeSettings" that names this server.
  std::string Settings() { return R"({"FirstWebAddress": ")" + web_.Url() + R"("})"; }
  // From now on the dates told are this much later than the device's clock.
  void MoveOn(std::chrono::seconds span) { ahead_ += span.count(); }

 private:
  // Seconds ahead of the device's clock; the server answers on its own thread.
  std::atomic<std::int64_t> ahead_{0};
  platform::testing::LocalHttpServer web_;
};

}  // namespace app::testing
