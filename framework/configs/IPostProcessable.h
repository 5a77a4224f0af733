#pragma once

namespace Corvath::Configs {

// A configuration class that wants one call after all its properties are filled and post-processed.
class IPostProcessable {
 public:
  virtual ~IPostProcessable() = default;
  virtual void PostProcess() = 0;
};

}  // namespace Corvath::Configs
