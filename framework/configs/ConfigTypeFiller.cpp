#include "framework/configs/ConfigTypeFiller.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "framework/configs/ConfigErrors.h"

namespace Corvath::Configs {

void ConfigTypeFiller::Fill(const ConfigObject& object) {
  propertiesList_.clear();
  if (object.Get() == nullptr) throw std::invalid_argument("classToBeFilled");
  for (const ConfigPropertyDescriptor& property : object.Description().properties) Add(property);
  FillProperties(object);
  PostProcessProperties(object);
  if (object.Description().postProcess) object.Description().postProcess(object.Get());
}

void ConfigTypeFiller::FillProperties(const ConfigObject& object) {
  for (const ConfigPropertyDescriptor* property : propertiesList_) {
    try {
      fillerFactory_->CreateFillerFor(*property)->Fill(object, *property, property->Key(),
                                                       property->options.isMultiConfig);
    } catch (...) {
      LogFailure(std::current_exception());
    }
  }
}

void ConfigTypeFiller::PostProcessProperties(ConfigObject object) {
  std::vector<const ConfigPropertyDescriptor*> ordered = propertiesList_;
  std::stable_sort(ordered.begin(), ordered.end(), [](const auto* a, const auto* b) {
    return a->options.priority > b->options.priority;
  });
  for (const ConfigPropertyDescriptor* property : ordered) {
    try {
      postProcessorsFactory_->Create(property->options.postProcessor)->Process(object, *property);
    } catch (...) {
      LogFailure(std::current_exception());
    }
  }
}

}  // namespace Corvath::Configs
