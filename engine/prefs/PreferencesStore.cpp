#include "engine/prefs/PreferencesStore.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Value = std::variant<std::string, int, float>;
using Values = std::map<std::string, Value, std::less<>>;

const Logger& Logs() {
  static const Logger logger("Preferences");
  return logger;
}

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

std::optional<Value> ValueOf(const Json& json) {
  if (json.is_string()) return json.get<std::string>();
  if (json.is_number_integer()) {
    if (json.is_number_unsigned() && json.get<std::uint64_t>() > std::numeric_limits<int>::max()) return {};
    const auto number = json.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return {};
    return static_cast<int>(number);
  }
  if (json.is_number_float()) {
    const double number = json.get<double>();
    if (std::abs(number) > std::numeric_limits<float>::max()) return {};
    return static_cast<float>(number);
  }
  return {};
}

// The double whose shortest text is the float's shortest text, so the file reads "0.1", not
// "0.10000000149011612", and still gives back the same float.
double ReadableDouble(float value) {
  if (!std::isfinite(value)) return value;
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  double result = 0.0;
  std::from_chars(text, end, result);
  return result;
}

std::string Serialize(const Values& values) {
  Json document = Json::object();
  for (const auto& [key, value] : values) {
    std::visit(
        [&, &key = key](const auto& v) {
          if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>) {
            document[key] = ReadableDouble(v);
          } else {
            document[key] = v;
          }
        },
        value);
  }
  return document.dump(2);
}

Values ParseDocument(const Json& document, const fs::path& file) {
  Values values;
  for (const auto& [key, json] : document.items()) {
    if (auto value = ValueOf(json)) {
      values.emplace(key, std::move(*value));
    } else {
      // The key comes from the file: it is shown escaped, as ASCII.
      Logs().Warning("Dropped " + Json(key).dump(-1, ' ', true) + " from " + Quoted(file) + ": its " +
                     json.type_name() + " value is not a text, 32-bit integer or float");
    }
  }
  return values;
}

void KeepAsideCorrupt(const fs::path& file, const std::string& reason) {
  try {
    const fs::path aside = files::KeepAside(file, ".corrupt");
    Logs().Warning(Quoted(file) + " is unusable (" + reason + "); kept it as " + Quoted(aside) +
                   " and started empty");
  } catch (const FileError& error) {
    Logs().Warning(Quoted(file) + " is unusable (" + reason + ") and could not be kept aside (" + error.what() +
                   "); started empty");
  }
}

Values Load(const fs::path& file) {
  std::optional<std::string> text;
  try {
    text = files::TryReadAllText(file);
  } catch (const FileError& error) {
    KeepAsideCorrupt(file, error.what());
    return {};
  }
  if (!text) return {};
  const Json document = Json::parse(*text, nullptr, false);
  if (!document.is_object()) {
    KeepAsideCorrupt(file, document.is_discarded() ? "not JSON" : "not a JSON object");
    return {};
  }
  return ParseDocument(document, file);
}

}  // namespace

PreferencesStore::PreferencesStore(fs::path file, AsyncFileWriter& writer)
    : file_(std::move(file)), writer_(writer), values_(Load(file_)) {}

template <class T>
T PreferencesStore::Get(std::string_view key, T defaultValue) const {
  std::lock_guard lock(mutex_);
  const auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  const T* value = std::get_if<T>(&found->second);
  return value != nullptr ? *value : defaultValue;
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return Get<std::string>(key, std::string(defaultValue));
}

int PreferencesStore::GetInt(std::string_view key, int defaultValue) const { return Get(key, defaultValue); }

float PreferencesStore::GetFloat(std::string_view key, float defaultValue) const { return Get(key, defaultValue); }

void PreferencesStore::Set(std::string_view key, Value value) {
  std::lock_guard lock(mutex_);
  const auto found = values_.find(key);
  if (found == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else if (found->second != value) {
    found->second = std::move(value);
  } else {
    return;
  }
  dirty_ = true;
}

void PreferencesStore::SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
void PreferencesStore::SetInt(std::string_view key, int value) { Set(key, value); }
void PreferencesStore::SetFloat(std::string_view key, float value) { Set(key, value); }

bool PreferencesStore::HasKey(std::string_view key) const {
  std::lock_guard lock(mutex_);
  return values_.contains(key);
}

void PreferencesStore::DeleteKey(std::string_view key) {
  std::lock_guard lock(mutex_);
  if (const auto found = values_.find(key); found != values_.end()) {
    values_.erase(found);
    dirty_ = true;
  }
}

void PreferencesStore::DeleteAll() {
  std::lock_guard lock(mutex_);
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
}

void PreferencesStore::Save() {
  std::lock_guard lock(mutex_);
  SaveLocked();
}

bool PreferencesStore::SaveIfDirty() {
  std::lock_guard lock(mutex_);
  if (!dirty_) return false;
  SaveLocked();
  return true;
}

// Queued under the lock so that two saves reach the writer in the order of their snapshots.
void PreferencesStore::SaveLocked() {
  writer_.Write(file_, Serialize(values_));
  dirty_ = false;
}

void PreferencesStore::Flush() { writer_.Flush(); }

}  // namespace engine
