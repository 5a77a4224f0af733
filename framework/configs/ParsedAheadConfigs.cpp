/*
 * Parses marked default texts in the background and keeps each result under the address of its
 * property description, together with the source text. The filling later claims a result through
 * TakeInto, which compares texts before storing the value. The mutex guards the map alone, so
 * parsing and storing into objects run outside it.
 */
#include "framework/configs/ParsedAheadConfigs.h"

#include "engine/async/Awaiters.h"

namespace Corvath::Configs {

engine::Task<void> ParsedAheadConfigs::Parse(std::vector<ConfigObject> objects) {
  // The shared pointer to itself keeps this object alive until the coroutine ends, even if its
  // other owners let go.
  return ParseOnPool(shared_from_this(), std::move(objects));
}

// The objects travel along: they own the descriptions whose properties key the values.
engine::Task<void> ParsedAheadConfigs::ParseOnPool(std::shared_ptr<ParsedAheadConfigs> self,
                                                   std::vector<ConfigObject> objects) {
  co_await self->defaults_->WaitFetching();
  co_await engine::ToThreadPool();
  for (const ConfigObject& object : objects) {
    for (const ConfigPropertyDescriptor& property : object.Description().properties) {
      if (property.options.parseAhead && property.parse && property.storeParsed) self->ParseOne(property);
    }
  }
}

void ParsedAheadConfigs::ParseOne(const ConfigPropertyDescriptor& property) {
  Parsed parsed;
  try {
    parsed.text = property.options.isMultiConfig ? defaults_->JoinArraysOf(property.Key())
                                                 : defaults_->GetConfigOf(property.Key());
    parsed.value = property.parse(*parser_, parsed.text);
  } catch (...) {
    // The filling meets the same text and reports what is wrong with it.
    return;
  }
  std::lock_guard lock(mutex_);
  parsed_.insert_or_assign(&property, std::move(parsed));
}

bool ParsedAheadConfigs::TakeInto(const ConfigObject& object, const ConfigPropertyDescriptor& property,
                                  std::string_view text) {
  Parsed parsed;
  {
    // The entry is moved out under the lock, so two callers cannot claim the same value.
    std::lock_guard lock(mutex_);
    const auto found = parsed_.find(&property);
    if (found == parsed_.end()) return false;
    parsed = std::move(found->second);
    parsed_.erase(found);
  }
  // Differing text means the applied value is not the packaged default, so the caller has to parse
  // it itself.
  if (parsed.text != text) return false;
  property.storeParsed(object.Get(), parsed.value.get());
  return true;
}

}  // namespace Corvath::Configs
