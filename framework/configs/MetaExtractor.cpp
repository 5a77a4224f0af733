/*
 * Separates a configuration text into its parsed meta data and the remaining value by locating the
 * marker, matching braces after it and cutting both out.
 */
#include "framework/configs/MetaExtractor.h"

#include <stdexcept>
#include <string>

#include "engine/core/LogText.h"

namespace Corvath::Configs {
namespace {

// The meta object's first and one-past-last positions, braces counted from `from`.
std::pair<std::size_t, std::size_t> FindMetaObject(std::string_view text, std::size_t from) {
  int depth = 0;
  std::size_t start = std::string_view::npos;
  for (std::size_t at = from; at < text.size(); ++at) {
    if (text[at] == '{') {
      if (depth == 0) start = at;
      ++depth;
    } else if (text[at] == '}' && depth > 0) {
      // Only the brace that returns the depth to zero ends the object, so nested objects stay
      // inside the range.
      if (--depth == 0) return {start, at + 1};
    }
  }
  throw std::runtime_error("Could not extract meta. \n" + engine::LogText(text));
}

}  // namespace

Config MetaExtractor::SplitConfig(std::string_view text) const {
  const std::size_t mark = text.find(MetaProperty);
  if (mark == std::string_view::npos) return Config{{}, std::string(text)};
  const auto [start, end] = FindMetaObject(text, mark);
  Config config;
  nlohmann::json::parse(text.substr(start, end - start)).get_to(config.meta);
  std::string value(text);
  // The object lies behind the marker, so erasing it first keeps `mark` valid. With a colon, six
  // characters then go: _meta:{"a":1}{"b":2} leaves {"b":2}.
  value.erase(start, end - start);
  std::size_t markLength = MetaProperty.size();
  if (mark + markLength < value.size() && value[mark + markLength] == ':') ++markLength;
  value.erase(mark, markLength);
  config.value = std::move(value);
  return config;
}

}  // namespace Corvath::Configs
