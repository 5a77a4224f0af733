#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "framework/saves/ISaveComponent.h"
#include "framework/saves/SaveComponentTable.h"
#include "framework/saves/SaveJson.h"

namespace Game::Flow {

// The address of the version service ("Settings/VersionDataSettings"); empty: no check, every check passes.
struct VersionDataSettings {
  std::string VersionDataUri;
};

inline void from_json(const nlohmann::json& json, VersionDataSettings& settings) {
  settings.VersionDataUri = json.value("VersionDataUri", std::string());
}

// The store's details page of the application ("Settings/StorePageSettings").
struct StorePageSettings {
  std::string StoreHost;
  std::string ApplicationId;
};

inline void from_json(const nlohmann::json& json, StorePageSettings& settings) {
  settings.StoreHost = json.value("StoreHost", std::string());
  settings.ApplicationId = json.value("ApplicationId", std::string());
}

// The version service's answer; missing members stay empty.
struct VersionData {
  std::string TargetAndroidVersion;
  std::string TargetIosVersion;
};

// The application version at the last failed check; empty when there is nothing to report.
struct VersionDataSave : Corvath::Saves::ISaveComponent {
  std::string LastUserVersion;
};
CORVATH_SAVE_FIELDS(VersionDataSave, LastUserVersion)

// The running application's version text.
struct RunningVersion {
  std::string Text;
};

// Signals of the version check.
struct CheckGameVersion {};
struct GameVersionCheckPassed {};
struct GameVersionCheckFailed {};
struct UserUpdatedVersion {
  std::string PrevGameVersion;
  std::string CurrentGameVersion;
};

}  // namespace Game::Flow

CORVATH_SAVE_COMPONENT(Game::Flow::VersionDataSave, "VersionDataSave");
