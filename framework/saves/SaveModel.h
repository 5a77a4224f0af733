#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/saves/SaveComponentInjector.h"
#include "framework/saves/SaveDocument.h"
#include "framework/saves/SaveTime.h"

namespace Corvath::Saves {

// "header" of a save document.
struct SerializationHeader {
  UtcTime saveTimestamp{};  // "saveDate"
  int version = 0;          // "serializationVersion"
};

// Describes a save for comparing two of them; nothing in the game makes one yet.
class SaveMeta {
 public:
  struct CompareResult {
    bool areEqual = false;
    const SaveMeta* bestOne = nullptr;
  };
  virtual ~SaveMeta() = default;
  virtual bool IsEqualTo(const SaveMeta& other) const = 0;
  // No result when the metas are of different kinds.
  virtual std::optional<CompareResult> CompareTo(const SaveMeta& other) const = 0;
};

// A record as a save document held it, written back unchanged when its service cannot give one.
struct StoredRecord final : ISaveComponent {
  std::string name;  // the record's save name
  Json json;
};

// One save in memory: the header and one record per service, in registry order when it was made.
struct SaveModel {
  SerializationHeader header;
  SaveComponents components;
  std::shared_ptr<const SaveMeta> meta;
  // For a model read from a document: each record of `components` as the document held it.
  std::map<const ISaveComponent*, std::shared_ptr<const StoredRecord>> storedForms;

  template <class T>
  const T* Get() const {
    for (const auto& component : components) {
      if (const auto* record = dynamic_cast<const T*>(component.get())) return record;
    }
    return nullptr;
  }
};

// A save as one origin gave it, or the first-run save.
class SaveData {
 public:
  enum class Kind { Local, Remote, Initial };

  static SaveData Local(std::optional<SaveModel> result, bool hasErrors = false) {
    return SaveData(Kind::Local, std::move(result), hasErrors);
  }
  static SaveData Remote(std::optional<SaveModel> result, bool hasErrors = false) {
    return SaveData(Kind::Remote, std::move(result), hasErrors);
  }
  static SaveData Initial() { return SaveData(Kind::Initial, std::nullopt, false); }

  Kind GetKind() const { return kind_; }
  bool IsLocalSave() const { return kind_ == Kind::Local; }
  bool IsInitial() const { return kind_ == Kind::Initial; }
  bool HasErrors() const { return hasErrors_; }
  const std::optional<SaveModel>& Result() const { return result_; }
  bool IsEmpty() const { return !result_ || result_->components.empty(); }

 private:
  SaveData(Kind kind, std::optional<SaveModel> result, bool hasErrors)
      : kind_(kind), result_(std::move(result)), hasErrors_(hasErrors) {}

  Kind kind_;
  std::optional<SaveModel> result_;
  bool hasErrors_;
};

}  // namespace Corvath::Saves
