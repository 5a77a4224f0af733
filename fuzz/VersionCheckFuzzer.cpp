// The version service's answer and the version texts in it, as the version check reads them.
#include "framework/Game/Flow/VersionData/GameVersion.h"
#include "framework/Game/Flow/VersionData/VersionDataProvider.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Game::Flow;
  VersionData answer;
  try {
    answer = VersionDataProvider::Read(std::string(fuzzing::AsText(data, size)));
  } catch (const std::exception&) {
    return 0;  // the provider logs it and answers empty
  }
  GameVersion::Parse(answer.TargetAndroidVersion);
  GameVersion::Parse(answer.TargetIosVersion);
  return 0;
}
