/*
 * Converts a save model to its JSON document and back, using the component table to pair member
 * names with record types. Reading turns each known member into a record and keeps the member's
 * original JSON beside it, keyed by the record's address. Writing looks records up by type, but
 * falls back on that kept JSON for a record that could not be read. Such a record therefore
 * survives being read and written again, provided the model still carries its stored forms.
 */
#include "framework/saves/SaveParser.h"

#include <algorithm>
#include <charconv>
#include <typeindex>

#include "engine/core/Log.h"
#include "framework/saves/SaveFormatError.h"
#include "framework/saves/SaveJson.h"

namespace Corvath::Saves {
namespace {

constexpr const char* HeaderName = "header";
constexpr const char* SaveDateName = "saveDate";
constexpr const char* VersionName = "serializationVersion";

// Converters write the version as text ("10"); both forms are read.
int ReadVersion(const Json& value) {
  if (value.is_number()) return SaveJson::IntegerFromJson<int>(value);
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    int version = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), version);
    // The whole text has to be consumed: "10" is accepted, while "10a" stops early and
    // "99999999999" overflows int, so both end in the exception below.
    if (error == std::errc() && end == text.data() + text.size()) return version;
  }
  throw SaveFormatError("\"serializationVersion\" is not a whole number");
}

// A record that does not read costs only itself: it stands in the model as unreadable, so that its service
// starts from its first-run record while the others keep theirs.
SaveComponentPtr ReadRecord(const SaveComponentType& type, const Json& value) {
  try {
    return type.read(value);
  } catch (const std::exception& error) {
    engine::Log::Error("The save record \"" + type.name + "\" could not be read: " + error.what());
    return std::make_shared<const UnreadableRecord>(type.type, "record \"" + type.name + "\": " + error.what());
  }
}

}  // namespace

int SaveDocumentVersion(const Json& header) {
  const auto found = header.find(VersionName);
  // A missing version counts as 0, but one that is present and malformed, null included, throws.
  return found == header.end() ? 0 : ReadVersion(*found);
}

SaveParser::SaveParser(std::shared_ptr<Serialization> serialization, std::shared_ptr<IUtcClock> clock,
                       const SaveComponentTable& table)
    : serialization_(std::move(serialization)), clock_(std::move(clock)), table_(table) {}

Json SaveParser::ToJson(const SaveModel& model) const {
  Json document = Json::object();
  Json& header = document[HeaderName] = Json::object();
  header[SaveDateName] = FormatUtcTime(model.header.saveTimestamp);
  header[VersionName] = model.header.version;
  for (const auto& component : model.components) {
    if (const auto* stored = dynamic_cast<const StoredRecord*>(component.get())) {
      // Written as it stands under its own name, without asking the table.
      document[stored->name] = stored->json;
      continue;
    }
    if (dynamic_cast<const UnreadableRecord*>(component.get()) != nullptr) {
      // An unreadable record without a stored form is left out of the document.
      if (const auto stored = model.storedForms.find(component.get()); stored != model.storedForms.end()) {
        document[stored->second->name] = stored->second->json;
      }
      continue;
    }
    const ISaveComponent& record = *component;
    // A record of a type without a save name has no place in the file.
    if (const auto* type = table_.FindByType(std::type_index(typeid(record)))) {
      document[type->name] = type->write(record);
    }
  }
  return document;
}

SerializationHeader SaveParser::ReadHeader(const Json& json) const {
  SaveJson::RequireObject(json, HeaderName);
  // A header lacking a date or version keeps these defaults, whereas a document with no header at
  // all gets the current time and version in FromJson.
  SerializationHeader header;
  SaveJson::Read(json, SaveDateName, header.saveTimestamp);
  if (const auto version = json.find(VersionName); version != json.end()) header.version = ReadVersion(*version);
  return header;
}

std::optional<SaveModel> SaveParser::FromJson(const std::optional<Json>& document) const {
  if (!document) return std::nullopt;
  SaveJson::RequireObject(*document, "save document");
  SaveModel model;
  std::optional<SerializationHeader> header;
  struct Read {
    std::type_index type;
    SaveComponentPtr record;
    // Points into the caller's document, which outlives this list.
    const Json* stored;
  };
  std::vector<Read> records;  // by type, in the order first met
  for (const auto& [name, value] : document->items()) {
    if (name == HeaderName) {
      if (header) throw SaveFormatError("Duplicate header in save file");
      header = ReadHeader(value);
      continue;
    }
    const auto* type = table_.FindByName(name);
    if (type == nullptr) continue;  // a record this build does not know
    Read read{type->type, ReadRecord(*type, value), &value};
    // When two members map to one type, the later value wins but keeps the earlier place: A, B and
    // a second A leave the second A, then B.
    const auto same = std::ranges::find(records, type->type, &Read::type);
    if (same != records.end()) {
      *same = std::move(read);
    } else {
      records.push_back(std::move(read));
    }
  }
  // The fallback is built even when a header was found, so this call needs both a serialization
  // and a clock every time.
  model.header = header.value_or(SerializationHeader{clock_->UtcNow(), serialization_->CurrentVersion()});
  for (auto& [type, record, json] : records) {
    auto stored = std::make_shared<StoredRecord>();
    stored->name = table_.FindByType(type)->name;
    stored->json = *json;
    // The address must be taken before the move on the next line empties the pointer; the record
    // itself stays where it is, so the key remains valid.
    model.storedForms.emplace(record.get(), std::move(stored));
    model.components.push_back(std::move(record));
  }
  return model;
}

}  // namespace Corvath::Saves
