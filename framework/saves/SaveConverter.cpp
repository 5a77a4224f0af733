/*
 * Keeps the conversion steps sorted by goal version and runs a document through those that apply.
 */
#include "framework/saves/SaveConverter.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Corvath::Saves {

void SaveConverter::AddConverter(std::shared_ptr<const IncrementalSaveConverter> converter) {
  // upper_bound places a new step behind those of equal goal: with goals 8, 9, 10 a second 9 goes
  // in just before 10.
  const auto after = std::ranges::upper_bound(converters_, converter->GoalVersion(), {},
                                              [](const auto& existing) { return existing->GoalVersion(); });
  converters_.insert(after, std::move(converter));
}

std::optional<Json> SaveConverter::ConvertToLatest(std::optional<Json> document) const {
  if (!document) return document;
  for (const auto& converter : converters_) {
    // Asked of the document as the earlier steps left it, so a step can be ruled out by the one
    // before it.
    if (!converter->CanConvert(*document)) continue;
    engine::Log::Info("Using <color=yellow>" + converter->Name() + "</color> to convert save into <color=green>" +
                      std::to_string(converter->GoalVersion()) + "</color> version");
    converter->Convert(*document);
  }
  return document;
}

}  // namespace Corvath::Saves
