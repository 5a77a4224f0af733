#pragma once

#include <initializer_list>
#include <string>

#include "engine/resources/ResourceStore.h"
#include "framework/Scripts/Context/testing/TestApp.h"

namespace Corvath::Ui::testing {

// The packaged JSON resources of the given paths ("UI/GlobalUiRoot"), as files for a TestApp.
inline Core::testing::TestApp::ResourceFiles PackagedFiles(std::initializer_list<const char*> paths) {
  const engine::ResourceStore packaged(engine::ResourceStore::PackagedRoot());
  Core::testing::TestApp::ResourceFiles files;
  for (const char* path : paths) files.emplace(std::string(path) + ".json", packaged.LoadText(path));
  return files;
}

}  // namespace Corvath::Ui::testing
