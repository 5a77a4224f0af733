/*
 * Turns the platform bridge's callback requests for device identifiers into tasks that can be
 * awaited. Each request shares a completion source with a timer, and whichever sets it first
 * decides the result. GetUniqueId asks for the app-set id first and requests the advertising id
 * only if the first is not usable.
 */
#include "framework/device/AdvertisingIdHelper.h"

#include "engine/async/Awaiters.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Log.h"

namespace Corvath::Device {
namespace {

using Answer = engine::TaskCompletionSource<std::optional<std::string>>;

bool IsUsable(const std::optional<std::string>& id) {
  return id && !id->empty() && *id != "00000000-0000-0000-0000-000000000000" && *id != "0000-0000";
}

// `late`, when given, is logged if the time limit gave the answer.
engine::Task<void> AnswerNoneAfter(std::shared_ptr<Answer> answer, double seconds, std::string late = {}) {
  co_await engine::Delay(seconds);
  // TrySetResult reports whether this call set the answer, so a timer that runs out after the
  // platform has answered stays silent.
  if (answer->TrySetResult(std::nullopt) && !late.empty()) engine::Log::Warning(late);
}

}  // namespace

engine::Task<std::optional<std::string>> AppSetIdHelper::GetAppSetId(std::shared_ptr<platform::IDeviceBridge> bridge,
                                                                     double timeLimitSeconds) {
  // Shared ownership lets a callback or timer that comes after this coroutine has finished still
  // find a live object.
  auto answer = std::make_shared<Answer>();
  bridge->RequestAppSetId([answer](const std::string& id) { answer->TrySetResult(id); },
                          [answer](const std::string& error) {
                            engine::Log::Warning("Failed to get AppSetId: " + error);
                            answer->TrySetResult(std::nullopt);
                          });
  // Deliberately not awaited: the timer must run beside the request, or each call would last the
  // full time limit.
  AnswerNoneAfter(answer, timeLimitSeconds, "Failed to get AppSetId: no answer within the time limit");
  std::optional<std::string> id = co_await answer->Task();
  // The answer may arrive on another thread, so the coroutine moves to the main thread before the
  // caller gets the id.
  co_await engine::ToMainThread();
  co_return id;
}

engine::Task<std::optional<std::string>> AdvertisingIdHelper::GetAdvertisingId(
    std::shared_ptr<platform::IDeviceBridge> bridge, double timeLimitSeconds) {
  auto answer = std::make_shared<Answer>();
  bridge->RequestAdvertisingId([answer](const std::string& id, bool, const std::string&) {
    // An empty id becomes none here, while GetAppSetId passes an empty string on and leaves it to
    // IsUsable.
    answer->TrySetResult(id.empty() ? std::nullopt : std::optional<std::string>(id));
  });
  AnswerNoneAfter(answer, timeLimitSeconds);
  std::optional<std::string> id = co_await answer->Task();
  co_await engine::ToMainThread();
  co_return id;
}

engine::Task<AdvertisingIdResult> AdvertisingIdHelper::GetUniqueId(std::shared_ptr<platform::IDeviceBridge> bridge,
                                                                     double timeLimitSeconds) {
  AdvertisingIdResult result;
  // The two requests run one after the other, so the time limits add up: with the default of 5
  // seconds, about 10 at worst.
  engine::Task<std::optional<std::string>> appSet = AppSetIdHelper::GetAppSetId(bridge, timeLimitSeconds);
  result.id = co_await appSet;
  result.idType = IdType::AppSetId;
  if (!IsUsable(result.id)) {
    engine::Task<std::optional<std::string>> advertising = GetAdvertisingId(bridge, timeLimitSeconds);
    result.id = co_await advertising;
    // Set even when the advertising id is missing too, so callers must check id before relying on
    // idType.
    result.idType = IdType::GAID;
  }
  engine::Log::Info("Unique advertising ID: " + platform::IdentifierPrefix(result.id.value_or("")));
  engine::Log::Info("Unique advertising ID type: " + engine::EnumToName(result.idType));
  co_return result;
}

}  // namespace Corvath::Device
