#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/configs/ConfigCheck.h"
#include "framework/configs/IConfigPostProcessor.h"

namespace Corvath::Configs {

class IConfigParser;

inline constexpr std::int32_t DefaultPriority = 1;

// What a configuration property's binding says (the attribute of the property): its key, or with
// isMultiConfig the prefix of the keys merged into one array; the order of post-processing (higher first);
// the post-processor.
struct ConfigPropertyOptions {
  // Empty: the property's own name is the key.
  std::string key{};
  bool isMultiConfig = false;
  // A big default text (the level records): its value is parsed on the worker pool during the fetching,
  // and the filling takes that value when the applied text is the same.
  bool parseAhead = false;
  std::int32_t priority = DefaultPriority;
  PostProcessorType postProcessor = PostProcessorType::Of<EmptyPostProcessor>();
};

// One bound property of a configuration class: its name, binding and the operation that parses a JSON
// text and stores the value into an object of the class.
struct ConfigPropertyDescriptor {
  using ParseAndStore = std::function<void(void* object, const IConfigParser& parser, std::string_view text)>;
  // The two halves of ParseAndStore: the value a text gives, and storing such a value (moved) into an object.
  using Parse = std::function<std::shared_ptr<void>(const IConfigParser& parser, std::string_view text)>;
  using StoreParsed = std::function<void(void* object, void* value)>;
  // Checks the stored value against its ranges and the rest of the filled object, clamping in place what
  // may be clamped; the problem when the value cannot be played.
  using Check = std::function<ConfigProblem(void* object, const ConfigCheckContext& context)>;

  std::string className;
  std::string name;
  ConfigPropertyOptions options;
  ParseAndStore parseAndStore;
  Parse parse{};
  StoreParsed storeParsed{};
  // None: every value that parses is taken.
  Check check{};
  // Puts the value a new object has back.
  std::function<void(void* object)> reset{};

  const std::string& Key() const { return options.key.empty() ? name : options.key; }
  std::string Description() const { return className + "." + name; }
};

}  // namespace Corvath::Configs
