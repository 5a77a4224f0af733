#pragma once

#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/http/testing/LocalHttpServer.h"

namespace platform::testing {

// A sign-up partner on 127.0.0.1 for tests and for trying the flow by hand. Its token issuer ("POST
// /token") answers a fresh click id; its page ("GET /signup", with the click id as the query value
// "click_id") marks that id signed up; its checker ("GET /check?click_id=") answers 200 for an id signed up,
// or for any id from the `confirmFromCheck`-th check on when that is above 0, and 404 otherwise. Every
// request is recorded.
class SignupPartnerStandIn {
 public:
  struct Request {
    std::string method;
    std::string path;
    std::string clickId;  // the query value "click_id", as decoded
    std::string contentType;
    std::string body;
  };

  explicit SignupPartnerStandIn(int confirmFromCheck = 0) : confirmFromCheck_(confirmFromCheck) {
    httplib::Server& server = server_.Server();
    server.Post("/token", [this](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(mutex_);
      Record(request);
      response.set_content("click-" + std::to_string(++issued_), "text/plain");
    });
    server.Get("/signup", [this](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(mutex_);
      Record(request);
      signedUp_.insert(request.get_param_value("click_id"));
      response.set_content("<html><body>Signed up</body></html>", "text/html");
    });
    server.Get("/check", [this](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(mutex_);
      Record(request);
      ++checks_;
      const bool confirmed = signedUp_.count(request.get_param_value("click_id")) != 0 ||
                             (confirmFromCheck_ > 0 && checks_ >= confirmFromCheck_);
      response.status = confirmed ? 200 : 404;
    });
  }

  std::string TokenUrl() const { return server_.Url("/token"); }
  // With the campaign's query and the click id's key last, so that the id is appended as its value.
  std::string SignUpUrl() const {
    return server_.Url("/signup?utm_source=mordane&utm_medium=game&utm_campaign=signup&click_id=");
  }
  std::string CheckUrl() const { return server_.Url("/check"); }
  int Port() const { return server_.Port(); }

  std::vector<Request> Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }
  int Checks() const {
    std::lock_guard lock(mutex_);
    return checks_;
  }
  // The page's work when nobody's browser fetches it.
  void MarkSignedUp(const std::string& clickId) {
    std::lock_guard lock(mutex_);
    signedUp_.insert(clickId);
  }

 private:
  void Record(const httplib::Request& request) {
    requests_.push_back({request.method, request.path, request.get_param_value("click_id"),
                         request.get_header_value("Content-Type"), request.body});
  }

  LocalHttpServer server_;
  int confirmFromCheck_;
  mutable std::mutex mutex_;
  std::vector<Request> requests_;
  std::set<std::string> signedUp_;
  int issued_ = 0;
  int checks_ = 0;
};

}  // namespace platform::testing
