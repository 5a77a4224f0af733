#pragma once

#include <compare>
#include <memory>
#include <string>
#include <string_view>

#include "engine/di/IInitializable.h"
#include "engine/prefs/PreferencesStore.h"

namespace Corvath::Configs {

struct AppVersion {
  int major = 0;
  int minor = 0;
  int build = 0;
  auto operator<=>(const AppVersion&) const = default;
};

// Dotted decimal numbers; a piece that is no number counts 0, missing pieces 0, further pieces ignored.
AppVersion ParseAppVersion(std::string_view text);

class IVersionProvider {
 public:
  virtual ~IVersionProvider() = default;
  virtual AppVersion CurrentVersion() const = 0;
  // True on the first run of a version newer than the last one seen (and on the very first run).
  virtual bool IsNewVersion() const = 0;
  virtual AppVersion ParseVersionString(std::string_view text) const = 0;
};

// The running application version against the last one seen, kept under the raw preference "_version".
class VersionProvider final : public IVersionProvider, public engine::IInitializable {
 public:
  static constexpr std::string_view Key = "_version";

  VersionProvider(std::string applicationVersion, engine::PreferencesStore& preferences)
      : applicationVersion_(std::move(applicationVersion)), preferences_(preferences) {}

  // Once, before any value passes the cache: compares with the stored version, then stores the running one.
  void Initialize() override;

  AppVersion CurrentVersion() const override { return current_; }
  bool IsNewVersion() const override { return isNewVersion_; }
  AppVersion ParseVersionString(std::string_view text) const override { return ParseAppVersion(text); }

 private:
  std::string applicationVersion_;
  engine::PreferencesStore& preferences_;
  AppVersion current_;
  bool isNewVersion_ = false;
};

}  // namespace Corvath::Configs
