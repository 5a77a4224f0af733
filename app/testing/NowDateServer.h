#pragma once

#include <ctime>
#include <string>

#include "platform/http/testing/LocalHttpServer.h"

namespace app::testing {

// A local server on 127.0.0.1 whose "Date" header tells the time of now, for the game's network time: a run's
// dates then agree with the device's clock, which times the local notifications.
class NowDateServer {
 public:
  NowDateServer() {
    web_.Server().Get("/", [](const httplib::Request&, httplib::Response& response) {
      const std::time_t now = std::time(nullptr);
      std::tm utc{};
      ::gmtime_r(&now, &utc);
      char date[64];
      std::strftime(date, sizeof date, "%a, %d %b %Y %H:%M:%S GMT", &utc);
      response.set_header("Date", date);
    });
  }
  // The text of "Settings/GlobalDateTimeSettings" that names this server.
  std::string Settings() { return R"({"FirstWebAddress": ")" + web_.Url() + R"("})"; }

 private:
  platform::testing::LocalHttpServer web_;
};

}  // namespace app::testing
