#pragma once

#include <string_view>

#include "framework/configs/ConfigMeta.h"

namespace Corvath::Configs {

class IMetaExtractor {
 public:
  virtual ~IMetaExtractor() = default;
  virtual Config SplitConfig(std::string_view text) const = 0;
};

// Splits the meta data off a configuration text. The clean form is "_meta", a colon, the meta object, then
// the value; without "_meta" the whole text is the value with default meta data. Throws when "_meta" is not
// followed by a complete object.
class MetaExtractor final : public IMetaExtractor {
 public:
  static constexpr std::string_view MetaProperty = "_meta";
  Config SplitConfig(std::string_view text) const override;
};

}  // namespace Corvath::Configs
