#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "framework/configs/BackedUpConfigApplier.h"
#include "framework/configs/ConfigClass.h"
#include "framework/configs/Parser.h"
#include "framework/configs/ParsedAheadConfigs.h"

namespace Corvath::Configs {

// Fills one bound property of an object with the value its key's text gives.
class ConfigPropertyFiller {
 public:
  // With `parsedAhead`, a value parsed ahead from the same text is stored instead of parsing it again.
  ConfigPropertyFiller(std::shared_ptr<const IConfigParser> parser, std::shared_ptr<BackedUpConfigApplier> applier,
                       std::shared_ptr<ParsedAheadConfigs> parsedAhead = nullptr)
      : parser_(std::move(parser)), applier_(std::move(applier)), parsedAhead_(std::move(parsedAhead)) {}
  virtual ~ConfigPropertyFiller() = default;

  // Throws MissingConfigKeyError "No such key in ConfigFetcher: ..." when no source has the key, and a
  // std::runtime_error "Failed to fill property with key ..." for any other failure; both carry the cause.
  void Fill(const ConfigObject& object, const ConfigPropertyDescriptor& property, std::string_view key,
            bool useMultiConfig);
  // The filled value was refused: the primary source forgets it and the property is filled again from the
  // secondary source (the packaged default). Fails as Fill does.
  void FillFromSecondary(const ConfigObject& object, const ConfigPropertyDescriptor& property, std::string_view key,
                         bool useMultiConfig);

 protected:
  virtual void ThrowIfTypeOfPropertyIsNotCorrect(const ConfigPropertyDescriptor& property) const = 0;
  virtual void ParseAndStore(const ConfigObject& object, const ConfigPropertyDescriptor& property,
                             const std::string& text) const = 0;

  const IConfigParser& Parser() const;

 private:
  void Apply(const ConfigObject& object, const ConfigPropertyDescriptor& property, std::string_view key,
             const std::function<void(const BackedUpConfigApplier::Action&)>& apply);

  std::shared_ptr<const IConfigParser> parser_;
  std::shared_ptr<BackedUpConfigApplier> applier_;
  std::shared_ptr<ParsedAheadConfigs> parsedAhead_;
};

// Reads the text as JSON of the property's declared type; every type is accepted.
class JsonConfigPropertyFiller final : public ConfigPropertyFiller {
 public:
  using ConfigPropertyFiller::ConfigPropertyFiller;

 protected:
  void ThrowIfTypeOfPropertyIsNotCorrect(const ConfigPropertyDescriptor&) const override {}
  void ParseAndStore(const ConfigObject& object, const ConfigPropertyDescriptor& property,
                     const std::string& text) const override;
};

class ConfigPropertyFillerFactory {
 public:
  ConfigPropertyFillerFactory(std::shared_ptr<BackedUpConfigApplier> applier, std::shared_ptr<const IConfigParser> parser,
                              std::shared_ptr<ParsedAheadConfigs> parsedAhead = nullptr)
      : applier_(std::move(applier)), parser_(std::move(parser)), parsedAhead_(std::move(parsedAhead)) {}
  virtual ~ConfigPropertyFillerFactory() = default;

  // Every property a configuration class can describe is a JSON property.
  virtual std::unique_ptr<ConfigPropertyFiller> CreateFillerFor(const ConfigPropertyDescriptor&) const {
    return std::make_unique<JsonConfigPropertyFiller>(parser_, applier_, parsedAhead_);
  }

 private:
  std::shared_ptr<BackedUpConfigApplier> applier_;
  std::shared_ptr<const IConfigParser> parser_;
  std::shared_ptr<ParsedAheadConfigs> parsedAhead_;
};

}  // namespace Corvath::Configs
