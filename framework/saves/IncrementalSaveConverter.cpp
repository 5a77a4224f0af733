/*
 * Tells whether a migration step applies to a document and runs it.
 */
#include "framework/saves/IncrementalSaveConverter.h"

#include "framework/saves/SaveParser.h"

namespace Corvath::Saves {

bool IncrementalSaveConverter::CanConvert(const Json& document) const {
  const auto header = document.find("header");
  return header != document.end() && header->is_object() && CanConvertFromVersion(SaveDocumentVersion(*header));
}

void IncrementalSaveConverter::Convert(Json& document) const {
  // Marked before the step's own change, so a step that replaces the whole document also discards
  // the mark.
  document["header"]["serializationVersion"] = std::to_string(GoalVersion());
  ConvertInternal(document);
}

}  // namespace Corvath::Saves
