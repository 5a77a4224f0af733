/*
 * Obtains a click id for a player and finds out whether that id has signed up. Gather fills the
 * request, PostUserDataAsync trades it for a click id, OpenSignUpPage shows the page for that id,
 * and Poll repeats CheckAsync until it sees status 200. An HttpError does not leave the two
 * request coroutines: it becomes an empty optional or status 0. The addresses are read from the
 * shared settings at each call, so a change there applies to the next request.
 */
#include "game/SignupRewardSystem/SignupPartner.h"

#include <nlohmann/json.hpp>

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"

namespace Game {
namespace {

bool IsClickIdCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.';
}

}  // namespace

// `ordered_json` writes the keys in the order they are added here, where plain `json` would sort
// them by name. Moving a line changes the body's text, which the test compares whole.
std::string SignupPartner::TokenBody(const SignupTokenRequest& request) {
  nlohmann::ordered_json body;
  body["ver"] = 1;
  body["user_id"] = request.userId;
  body["device_id"] = request.deviceId;
  body["device_id_type"] = static_cast<std::int32_t>(request.deviceIdType);
  body["bundle_id"] = request.bundleId;
  body["platform"] = request.platform;
  body["is_dev"] = request.isDev;
  return body.dump();
}

bool SignupPartner::IsAcceptableClickId(const std::string& clickId) {
  if (clickId.empty() || clickId.size() > MaxClickIdLength) return false;
  // Checked byte by byte, so a single space, "%" or byte of a non-ASCII letter refuses the whole
  // id.
  for (const char c : clickId) {
    if (!IsClickIdCharacter(c)) return false;
  }
  return true;
}

engine::Task<std::optional<std::string>> SignupPartner::PostUserDataAsync(SignupTokenRequest request) const {
  // The identifiers by their prefix only: the log is no place for them whole.
  engine::Log::Info("SignUp UserId " + platform::IdentifierPrefix(request.userId));
  engine::Log::Info("SignUp deviceId " + platform::IdentifierPrefix(request.deviceId));
  engine::Log::Info("SignUp deviceIdType " + std::to_string(static_cast<std::int32_t>(request.deviceIdType)));
  engine::Log::Info("SignUp bundleId " + request.bundleId);
  engine::Log::Info("SignUp platformType " + std::to_string(request.platform));
  engine::Log::Info(std::string("SignUp IsDev ") + (request.isDev ? "True" : "False"));
  platform::HttpRequest post;
  post.method = "POST";
  post.url = settings_->UserJwtDataConvertUrl;
  post.headers.push_back({"Content-Type", "application/json"});
  post.body = TokenBody(request);
  post.timeoutSeconds = RequestTimeLimitSeconds;
  try {
    platform::HttpResponse response = co_await http_->SendAsync(post);
    if (!response.IsSuccess()) {
      engine::Log::Error("The token request was answered with status " + std::to_string(response.status));
      co_return std::nullopt;
    }
    // A success status alone is not enough: an HTML page sent with 200 fails on its first "<" and
    // yields no id.
    if (!IsAcceptableClickId(response.body)) {
      engine::Log::Error("The token request's answer is no click id");
      co_return std::nullopt;
    }
    co_return std::move(response.body);
  } catch (const platform::HttpError& error) {
    engine::Log::Error(error.what());
    co_return std::nullopt;
  }
}

engine::Task<long> SignupPartner::CheckAsync(std::string clickId) const {
  platform::HttpRequest get;
  get.url = CheckUrl(clickId);
  get.timeoutSeconds = RequestTimeLimitSeconds;
  try {
    const platform::HttpResponse response = co_await http_->SendAsync(get);
    co_return response.status;
  } catch (const platform::HttpError& error) {
    engine::Log::Warning(error.what());
    // 0 is no HTTP status, so Poll counts a lost answer like any status other than 200 and goes
    // on.
    co_return 0;
  }
}

void SignupPartner::OpenSignUpPage(const std::string& clickId) const { urls_->OpenUrl(SignUpPageUrl(clickId)); }

std::string SignupPartner::SignUpPageUrl(const std::string& clickId) const {
  return settings_->SignUpUrl + VelloricGames::PlatformSpecific::EscapeUriComponent(clickId);
}

std::string SignupPartner::CheckUrl(const std::string& clickId) const {
  return settings_->UserCheckUrl + "?click_id=" + VelloricGames::PlatformSpecific::EscapeUriComponent(clickId);
}

engine::Task<SignupTokenRequest> SignupTokenRequestSource::Gather() const {
  SignupTokenRequest request;
  request.userId = deviceId_->Value();
  const Corvath::Device::AdvertisingIdResult unique = co_await Corvath::Device::AdvertisingIdHelper::GetUniqueId(bridge_);
  // A missing identifier becomes an empty string, not a failure. `platform` and `isDev` are not
  // set here and keep their defaults, 0 and false.
  request.deviceId = unique.id.value_or(std::string());
  request.deviceIdType = unique.idType;
  request.bundleId = platform_->applicationId;
  co_return request;
}

// Clears the running flag however the check ends. A named type: the coroutine's frame holds it.
struct SignupReturnCheckRunningGuard {
  // Refers to the owner's flag itself, so the owner must outlive the coroutine that holds the
  // guard.
  bool& running;
  ~SignupReturnCheckRunningGuard() { running = false; }
};

engine::Task<SignupReturnCheck::Outcome> SignupReturnCheck::Poll(std::string clickId) {
  // Must come before the guard is made: a refused call that held one would clear the flag of the
  // poll still running.
  if (running_) co_return Outcome::Busy;
  running_ = true;
  const SignupReturnCheckRunningGuard finished{running_};
  for (int attempt = 1; attempt <= Attempts; ++attempt) {
    const long status = co_await partner_->CheckAsync(clickId);
    engine::Log::Info("Attempt " + std::to_string(attempt) + ". Status: " + std::to_string(status));
    if (status == 200) co_return Outcome::Confirmed;
    co_await engine::Delay(PauseSeconds);
  }
  co_return Outcome::NotConfirmed;
}

}  // namespace Game
