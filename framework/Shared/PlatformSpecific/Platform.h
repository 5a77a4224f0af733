#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/di/Injection.h"
#include "platform/device/IUrlOpener.h"

namespace VelloricGames::PlatformSpecific {

class IStoreOpener {
 public:
  virtual ~IStoreOpener() = default;
  virtual void OpenStore() = 0;
};

class IReviewOpener {
 public:
  virtual ~IReviewOpener() = default;
  virtual void RequestReview() = 0;
  virtual void PreloadReview() = 0;
};

// Where the application's store page is.
struct PlatformSettings {
  static constexpr const char* Path = "Settings/PlatformSettings";
  std::string storePageAddress = "https://play.google.com/store/apps/details";
  std::string applicationId;
};
void from_json(const nlohmann::json& json, PlatformSettings& settings);

// The store page, which is also where a review is asked for on this platform.
class Platform : public IStoreOpener, public IReviewOpener {
 public:
  explicit Platform(std::shared_ptr<platform::device::IUrlOpener> urls) : urls_(std::move(urls)) {}

  void OpenStore() override { urls_->OpenUrl(StoreUrl()); }
  virtual std::string StoreUrl() const = 0;
  void RequestReview() override { OpenStore(); }
  void PreloadReview() override {}

 private:
  std::shared_ptr<platform::device::IUrlOpener> urls_;
};

class AndroidPlatform final : public Platform {
 public:
  using Inject = engine::Constructor<std::shared_ptr<platform::device::IUrlOpener>, std::shared_ptr<PlatformSettings>>;
  AndroidPlatform(std::shared_ptr<platform::device::IUrlOpener> urls, std::shared_ptr<PlatformSettings> settings)
      : Platform(std::move(urls)), settings_(std::move(settings)) {}

  const std::string& Identifier() const { return settings_->applicationId; }
  // The store page address with the escaped application id as the query key "id".
  std::string StoreUrl() const override;

 private:
  std::shared_ptr<PlatformSettings> settings_;
};

// Escapes everything but the unreserved characters of RFC 3986.
std::string EscapeUriComponent(const std::string& text);

}  // namespace VelloricGames::PlatformSpecific
