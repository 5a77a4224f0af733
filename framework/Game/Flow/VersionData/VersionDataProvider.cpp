/*
 * Fetches the target versions over HTTP and turns a failed request or an unreadable body into an
 * empty answer and an error in the log. GetVersionData sends the request and hands a successful
 * body to Read; whatever either of them throws ends in the same handler.
 */
#include "framework/Game/Flow/VersionData/VersionDataProvider.h"

#include <stdexcept>

#include "engine/core/Failures.h"
#include "engine/core/Log.h"
#include "engine/core/LogText.h"

namespace Game::Flow {

VersionData VersionDataProvider::Read(const std::string& body) {
  // An empty text is not valid JSON and would make parse throw, so it becomes a null value and
  // counts as an empty answer.
  const nlohmann::json json = body.empty() ? nlohmann::json() : nlohmann::json::parse(body);
  VersionData data;
  if (json.is_null()) return data;
  if (!json.is_object()) throw std::runtime_error("the answer is no JSON object");
  // A member that is not text throws: {"TargetIosVersion": 3} is an error, while {} gives two
  // empty versions.
  if (json.contains("TargetAndroidVersion")) data.TargetAndroidVersion = json["TargetAndroidVersion"].get<std::string>();
  if (json.contains("TargetIosVersion")) data.TargetIosVersion = json["TargetIosVersion"].get<std::string>();
  return data;
}

engine::Task<VersionData> VersionDataProvider::GetVersionData() {
  // With no address configured there is nothing to ask: an empty answer, which passes.
  if (settings_->VersionDataUri.empty()) co_return VersionData{};
  // Declared outside the try because the log line after the handler still needs it.
  std::string failure;
  try {
    platform::HttpRequest request{.method = "POST",
                                  .url = settings_->VersionDataUri,
                                  .headers = {{"Content-Type", "application/json; charset=utf-8"}},
                                  .body = "",
                                  .timeoutSeconds = timeoutSeconds_,
                                  .maxAnswerBytes = maxAnswerBytes_};
    engine::Task<platform::HttpResponse> sending = client_->SendAsync(std::move(request));
    const platform::HttpResponse response = co_await sending;
    if (!response.IsSuccess()) throw std::runtime_error(engine::LogText(response.body));
    co_return Read(response.body);
  } catch (...) {
    failure = engine::Failures::Describe(std::current_exception());
  }
  engine::Log::Error("<color=red>[GameVersionChecker] Error with retrieving data from server. Message = " + failure +
                     "</color>");
  co_return VersionData{};
}

}  // namespace Game::Flow
