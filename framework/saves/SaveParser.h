#pragma once

#include <memory>
#include <optional>

#include "framework/saves/SaveComponentTable.h"
#include "framework/saves/SaveDocument.h"
#include "framework/saves/SaveModel.h"
#include "framework/saves/Serialization.h"

namespace Corvath::Saves {

// The header's "serializationVersion" as a number (written as a number or as its text); 0 when missing.
int SaveDocumentVersion(const Json& header);

// The shape of the save document: {"header": {...}, "<save name>": {record}, ...}.
class ISaveParser {
 public:
  virtual ~ISaveParser() = default;
  // None for no document. Throws SaveFormatError (or a JSON error) for a document whose shape or header does
  // not parse; a record that does not read is logged and stands in the model as an UnreadableRecord, with
  // its stored form as the document held it.
  virtual std::optional<SaveModel> FromJson(const std::optional<Json>& document) const = 0;
  virtual Json ToJson(const SaveModel& model) const = 0;
};

// Safe from any thread: it reads only the model it is given and the record table.
class SaveParser final : public ISaveParser {
 public:
  SaveParser(std::shared_ptr<Serialization> serialization, std::shared_ptr<IUtcClock> clock,
             const SaveComponentTable& table = SaveComponentTable::Global());

  std::optional<SaveModel> FromJson(const std::optional<Json>& document) const override;
  Json ToJson(const SaveModel& model) const override;

 private:
  SerializationHeader ReadHeader(const Json& json) const;

  std::shared_ptr<Serialization> serialization_;
  std::shared_ptr<IUtcClock> clock_;
  const SaveComponentTable& table_;
};

}  // namespace Corvath::Saves
