// The preferences file of the data folder. Whatever the store keeps of a file must read back the same
// after the store saved it.
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/io/AsyncFileWriter.h"
#include "engine/prefs/PreferencesStore.h"
#include "fuzz/FuzzSupport.h"

namespace {

bool SameValue(const engine::PreferencesStore& a, const engine::PreferencesStore& b, const std::string& key) {
  return a.HasKey(key) == b.HasKey(key) && a.GetString(key) == b.GetString(key) && a.GetInt(key) == b.GetInt(key) &&
         a.GetFloat(key) == b.GetFloat(key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static engine::AsyncFileWriter writer;
  const auto file = fuzzing::ScratchFile(engine::PreferencesStore::FileName, fuzzing::AsBytes(data, size));
  engine::PreferencesStore loaded(file, writer);
  loaded.Save();
  loaded.Flush();
  const engine::PreferencesStore reloaded(file, writer);

  const auto document = nlohmann::json::parse(fuzzing::AsText(data, size), nullptr, false);
  if (!document.is_object()) return 0;
  for (const auto& [key, value] : document.items()) {
    if (!SameValue(loaded, reloaded, key)) std::abort();
  }
  return 0;
}
