#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/async/Task.h"
#include "framework/saves/SaveTime.h"
#include "platform/http/HttpClient.h"
#include "platform/net/TcpClient.h"

namespace Game {

// The network time sources ("Settings/GlobalDateTimeSettings"), tried in this order. An empty address
// leaves its source out, so a build contacts no public host unless its settings name one.
struct GlobalDateTimeSettings {
  std::string FirstWebAddress{};
  std::string DaytimeHost{};
  std::uint16_t DaytimePort = 13;
  std::string SecondWebAddress{};
  std::string ThirdWebAddress{};
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GlobalDateTimeSettings, FirstWebAddress, DaytimeHost, DaytimePort,
                                                SecondWebAddress, ThirdWebAddress)

// One source of the network date and time. Ask throws when no date and time came back within the time-out.
class ITimeSource {
 public:
  virtual ~ITimeSource() = default;
  virtual const std::string& Address() const = 0;
  virtual engine::Task<Corvath::Saves::UtcTime> Ask(double timeoutSeconds) = 0;
};

// A web host's "date" header.
class WebTimeSource final : public ITimeSource {
 public:
  WebTimeSource(std::string address, std::shared_ptr<platform::HttpClient> client)
      : address_(std::move(address)), client_(std::move(client)) {}
  const std::string& Address() const override { return address_; }
  engine::Task<Corvath::Saves::UtcTime> Ask(double timeoutSeconds) override;

 private:
  std::string address_;
  std::shared_ptr<platform::HttpClient> client_;
};

// A daytime server's answer line.
class DaytimeTimeSource final : public ITimeSource {
 public:
  DaytimeTimeSource(std::string host, std::uint16_t port, std::shared_ptr<platform::TcpClient> client)
      : host_(std::move(host)), port_(port), address_(host_ + ":" + std::to_string(port)), client_(std::move(client)) {}
  const std::string& Address() const override { return address_; }
  engine::Task<Corvath::Saves::UtcTime> Ask(double timeoutSeconds) override;

 private:
  std::string host_;
  std::uint16_t port_;
  std::string address_;
  std::shared_ptr<platform::TcpClient> client_;
};

// The sources in the order they are tried.
struct TimeSources {
  std::vector<std::shared_ptr<ITimeSource>> List;

  static TimeSources FromSettings(const GlobalDateTimeSettings& settings, std::shared_ptr<platform::HttpClient> http,
                                  std::shared_ptr<platform::TcpClient> tcp);
};

}  // namespace Game
