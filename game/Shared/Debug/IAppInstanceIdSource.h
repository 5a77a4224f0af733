#pragma once

#include <functional>
#include <string>

namespace Game::Debug {

// The analytics service client's app instance id, answered later on the main thread.
class IAppInstanceIdSource {
 public:
  virtual ~IAppInstanceIdSource() = default;
  virtual void RequestAppInstanceId(std::function<void(const std::string& id)> answer) = 0;
};

// Until an analytics service client is bound in its place: there is no client, so the id is empty.
class NoAppInstanceIdSource final : public IAppInstanceIdSource {
 public:
  void RequestAppInstanceId(std::function<void(const std::string& id)> answer) override { answer(""); }
};

}  // namespace Game::Debug
