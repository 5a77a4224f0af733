/*
 * Applies one key's text to one property. Fill and FillFromSecondary differ just in the applier
 * call they wrap; both go through Apply, which hands the applier an action that stores a value
 * parsed ahead or has ParseAndStore parse the text. Whatever escapes the applier is rethrown with
 * the key in its message and the cause nested inside.
 */
#include "framework/configs/ConfigPropertyFiller.h"

#include <exception>
#include <stdexcept>

#include "framework/configs/ConfigErrors.h"

namespace Corvath::Configs {

// The constructor accepts a null parser, so its absence shows here, when a text first has to be
// parsed.
const IConfigParser& ConfigPropertyFiller::Parser() const {
  if (!parser_) throw std::logic_error("Parser is null. Property filler wasn't initialized properly");
  return *parser_;
}

void ConfigPropertyFiller::Fill(const ConfigObject& object, const ConfigPropertyDescriptor& property,
                                std::string_view key, bool useMultiConfig) {
  Apply(object, property, key, [&](const BackedUpConfigApplier::Action& action) {
    applier_->ApplyConfigOf(key, action, useMultiConfig);
  });
}

void ConfigPropertyFiller::FillFromSecondary(const ConfigObject& object, const ConfigPropertyDescriptor& property,
                                             std::string_view key, bool useMultiConfig) {
  Apply(object, property, key, [&](const BackedUpConfigApplier::Action& action) {
    applier_->ApplySecondaryInstead(key, action, useMultiConfig);
  });
}

void ConfigPropertyFiller::Apply(const ConfigObject& object, const ConfigPropertyDescriptor& property,
                                 std::string_view key,
                                 const std::function<void(const BackedUpConfigApplier::Action&)>& apply) {
  // These checks stand before the try, so a wrong call leaves as it is thrown, without the "Failed
  // to fill" wrapping.
  if (object.Get() == nullptr) throw std::invalid_argument("obj");
  if (!property.parseAndStore) throw std::invalid_argument("propertyInfo");
  ThrowIfTypeOfPropertyIsNotCorrect(property);
  const std::string keyText(key);
  try {
    apply([&](const std::string& text) {
      // The text may come from either source, so it is passed along: a value parsed ahead counts
      // only for the same text.
      if (parsedAhead_ && parsedAhead_->TakeInto(object, property, text)) return;
      ParseAndStore(object, property, text);
    });
  } catch (const MissingConfigKeyError&) {
    // The type stays MissingConfigKeyError, so a caller can still tell an absent key from a text
    // that failed to parse.
    std::throw_with_nested(
        MissingConfigKeyError("No such key in ConfigFetcher: " + keyText + ". The property will be unassigned."));
  } catch (...) {
    std::throw_with_nested(
        std::runtime_error("Failed to fill property with key \"" + keyText + "\". The property will be unassigned."));
  }
}

void JsonConfigPropertyFiller::ParseAndStore(const ConfigObject& object, const ConfigPropertyDescriptor& property,
                                             const std::string& text) const {
  property.parseAndStore(object.Get(), Parser(), text);
}

}  // namespace Corvath::Configs
