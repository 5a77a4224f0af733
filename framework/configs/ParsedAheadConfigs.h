#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/async/Task.h"
#include "framework/configs/ConfigClass.h"
#include "framework/configs/ConfigFetcher.h"
#include "framework/configs/Parser.h"

namespace Corvath::Configs {

// The values of the properties marked parseAhead, parsed on the worker pool from the packaged default
// texts while the start-up does other work. The filling takes such a value instead of parsing the same
// text again on the main thread; a property whose applied text differs is parsed as any other.
// Thread-safe.
class ParsedAheadConfigs : public std::enable_shared_from_this<ParsedAheadConfigs> {
 public:
  ParsedAheadConfigs(std::shared_ptr<ConfigFetcher> defaults, std::shared_ptr<const IConfigParser> parser)
      : defaults_(std::move(defaults)), parser_(std::move(parser)) {}

  // Parses the default texts of the objects' marked properties on the pool, once the default fetcher has
  // them. Finishes on a pool thread; a text that cannot be read or parsed is left to the filling, which
  // reports it as it does any other.
  engine::Task<void> Parse(std::vector<ConfigObject> objects);

  // Stores the value parsed from exactly this text into the object; whether there was one. A value is
  // handed over once: the property's entry is dropped either way.
  bool TakeInto(const ConfigObject& object, const ConfigPropertyDescriptor& property, std::string_view text);

 private:
  struct Parsed {
    std::string text;
    std::shared_ptr<void> value;
  };

  static engine::Task<void> ParseOnPool(std::shared_ptr<ParsedAheadConfigs> self, std::vector<ConfigObject> objects);
  void ParseOne(const ConfigPropertyDescriptor& property);

  std::shared_ptr<ConfigFetcher> defaults_;
  std::shared_ptr<const IConfigParser> parser_;
  std::mutex mutex_;
  std::unordered_map<const ConfigPropertyDescriptor*, Parsed> parsed_;
};

}  // namespace Corvath::Configs
