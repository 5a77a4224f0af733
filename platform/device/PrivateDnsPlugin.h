#pragma once

#include <string>

namespace platform {

// The phone's private-DNS setting. Any call may throw when the platform cannot answer.
class IPrivateDnsPlugin {
 public:
  virtual ~IPrivateDnsPlugin() = default;
  // Hands the plugin the current activity; the other calls need it.
  virtual void SetContext() = 0;
  // "true" or "false".
  virtual std::string IsPrivateDnsEnabled() = 0;
  virtual std::string GetPrivateDnsName() = 0;
};

// The desktop stand-in: a desktop has no private-DNS mode of its own.
class PrivateDnsPlugin final : public IPrivateDnsPlugin {
 public:
  void SetContext() override {}
  std::string IsPrivateDnsEnabled() override { return "false"; }
  std::string GetPrivateDnsName() override { return ""; }
};

}  // namespace platform
