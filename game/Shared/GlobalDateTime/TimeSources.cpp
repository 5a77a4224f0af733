/*
 * Turns the answers of web hosts and daytime servers into UTC times and builds the list of sources
 * from the settings. Both kinds of source hand their text to TimeTexts and pass the result through
 * Required, so an unreadable answer leaves Ask as an exception, just like a failed connection.
 */
#include "game/Shared/GlobalDateTime/TimeSources.h"

#include <stdexcept>

#include "game/Shared/GlobalDateTime/TimeTexts.h"

namespace Game {

namespace {

Corvath::Saves::UtcTime Required(const std::optional<Corvath::Saves::UtcTime>& time, const std::string& address) {
  if (!time) throw std::runtime_error("no readable date and time from " + address);
  return *time;
}

}  // namespace

engine::Task<Corvath::Saves::UtcTime> WebTimeSource::Ask(double timeoutSeconds) {
  platform::HttpRequest request;
  request.url = address_;
  request.timeoutSeconds = timeoutSeconds;
  const platform::HttpResponse response = co_await client_->SendAsync(request);
  // An error reply may carry a date header too, but its status rules it out before the header is
  // read.
  const auto header = response.IsSuccess() ? response.Header("date") : std::nullopt;
  co_return Required(header ? TimeTexts::ParseHttpDate(*header) : std::nullopt, address_);
}

engine::Task<Corvath::Saves::UtcTime> DaytimeTimeSource::Ask(double timeoutSeconds) {
  const std::string answer = co_await client_->ReadAllAsync(host_, port_, timeoutSeconds);
  co_return Required(TimeTexts::ParseDaytimeAnswer(answer), address_);
}

TimeSources TimeSources::FromSettings(const GlobalDateTimeSettings& settings, std::shared_ptr<platform::HttpClient> http,
                                      std::shared_ptr<platform::TcpClient> tcp) {
  TimeSources sources;
  const auto addWeb = [&](const std::string& address) {
    if (!address.empty()) sources.List.push_back(std::make_shared<WebTimeSource>(address, http));
  };
  // The order of these calls is the order of the list: first web address, daytime server, then the
  // other two.
  addWeb(settings.FirstWebAddress);
  if (!settings.DaytimeHost.empty()) {
    sources.List.push_back(std::make_shared<DaytimeTimeSource>(settings.DaytimeHost, settings.DaytimePort, tcp));
  }
  addWeb(settings.SecondWebAddress);
  addWeb(settings.ThirdWebAddress);
  return sources;
}

}  // namespace Game
