#pragma once

#include <memory>
#include <vector>

#include "framework/configs/ConfigPropertyFiller.h"
#include "framework/configs/IConfigPostProcessor.h"

namespace Corvath::Configs {

// Fills every bound property of one configuration object, in declaration order, checks the checked ones,
// then post-processes the properties (highest priority first) and the object. A property or post-processor
// that fails is logged and skipped, keeping its earlier value; a failing IPostProcessable::PostProcess
// leaves Fill. A checked value that cannot be played is refused: the primary source forgets it and the
// secondary's (the packaged default) is filled instead; when that is refused too, the property keeps the
// value of a new object.
// Main thread; not re-entrant (one scratch list).
class ConfigTypeFiller {
 public:
  ConfigTypeFiller(std::shared_ptr<ConfigPropertyFillerFactory> fillerFactory,
                   std::shared_ptr<PostProcessorsFactory> postProcessorsFactory)
      : fillerFactory_(std::move(fillerFactory)), postProcessorsFactory_(std::move(postProcessorsFactory)) {}
  virtual ~ConfigTypeFiller() = default;

  virtual void Fill(const ConfigObject& object);

  // What the checks may consult; set before the objects are filled.
  void SetCheckContext(ConfigCheckContext context) { checkContext_ = context; }

 protected:
  virtual void Add(const ConfigPropertyDescriptor& property) { propertiesList_.push_back(&property); }

 private:
  void FillProperties(const ConfigObject& object);
  void CheckProperties(const ConfigObject& object);
  // One pass over the checked properties; whether a value was replaced (the other checks then look again).
  bool RefuseUnplayable(const ConfigObject& object, std::vector<int>& refusals);
  void PostProcessProperties(ConfigObject object);

  std::shared_ptr<ConfigPropertyFillerFactory> fillerFactory_;
  std::shared_ptr<PostProcessorsFactory> postProcessorsFactory_;
  std::vector<const ConfigPropertyDescriptor*> propertiesList_;
  ConfigCheckContext checkContext_;
};

}  // namespace Corvath::Configs
