#pragma once

#include <memory>
#include <vector>

#include "framework/configs/ConfigPropertyFiller.h"
#include "framework/configs/IConfigPostProcessor.h"

namespace Corvath::Configs {

// Fills every bound property of one configuration object, in declaration order, then post-processes the
// properties (highest priority first) and the object. A property or post-processor that fails is logged
// and skipped, keeping its earlier value; a failing IPostProcessable::PostProcess leaves Fill.
// Main thread; not re-entrant (one scratch list).
class ConfigTypeFiller {
 public:
  ConfigTypeFiller(std::shared_ptr<ConfigPropertyFillerFactory> fillerFactory,
                   std::shared_ptr<PostProcessorsFactory> postProcessorsFactory)
      : fillerFactory_(std::move(fillerFactory)), postProcessorsFactory_(std::move(postProcessorsFactory)) {}
  virtual ~ConfigTypeFiller() = default;

  virtual void Fill(const ConfigObject& object);

 protected:
  virtual void Add(const ConfigPropertyDescriptor& property) { propertiesList_.push_back(&property); }

 private:
  void FillProperties(const ConfigObject& object);
  void PostProcessProperties(ConfigObject object);

  std::shared_ptr<ConfigPropertyFillerFactory> fillerFactory_;
  std::shared_ptr<PostProcessorsFactory> postProcessorsFactory_;
  std::vector<const ConfigPropertyDescriptor*> propertiesList_;
};

}  // namespace Corvath::Configs
