#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

#include "engine/io/AsyncFileWriter.h"

namespace engine {

// Small values by key that outlive the process: text, 32-bit integers and floats, each keeping its kind
// (a getter of another kind answers its default). Kept in memory; Save() hands a snapshot to the
// background writer, which replaces the file atomically, so callers never wait for the disk.
//
// The file is one JSON object of key -> value, its JSON type telling the kind: "text", 12, 0.5. A file that
// cannot be read or parsed is renamed aside (".corrupt-<n>") and the store starts empty; a value of any
// other type is dropped. Both are logged. Safe to use from any thread.
class PreferencesStore {
 public:
  static constexpr std::string_view FileName = "preferences.json";

  // Loads `file` (normally the data folder's FileName). `writer` must outlive the store.
  PreferencesStore(std::filesystem::path file, AsyncFileWriter& writer);

  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  void SetString(std::string_view key, std::string value);
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Queues a write of the current values.
  void Save();
  // Saves only when a value changed since the last save; answers whether it did.
  bool SaveIfDirty();
  // Waits until queued writes have reached the file (for quitting and tests).
  void Flush();

 private:
  using Value = std::variant<std::string, int, float>;
  using Values = std::map<std::string, Value, std::less<>>;

  template <class T>
  T Get(std::string_view key, T defaultValue) const;
  void Set(std::string_view key, Value value);
  void SaveLocked();

  std::filesystem::path file_;
  AsyncFileWriter& writer_;
  mutable std::mutex mutex_;
  Values values_;
  bool dirty_ = false;
};

}  // namespace engine
