/*
 * Fills a configuration object in fixed stages: collect the properties, fill them, check them,
 * post-process them, then post-process the object. The checks wait until everything is filled
 * because one may read a property declared later, and post-processing comes after them so that it
 * sees the values that were finally kept. The stages share propertiesList_, which points into the
 * object's class description.
 */
#include "framework/configs/ConfigTypeFiller.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"
#include "framework/configs/ConfigErrors.h"

namespace Corvath::Configs {

void ConfigTypeFiller::Fill(const ConfigObject& object) {
  propertiesList_.clear();
  if (object.Get() == nullptr) throw std::invalid_argument("classToBeFilled");
  for (const ConfigPropertyDescriptor& property : object.Description().properties) Add(property);
  FillProperties(object);
  CheckProperties(object);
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

// A check may read other properties (a level order the level records), so a replaced value makes every
// check look again. Each property is replaced at most twice (by its default, then by a new object's value),
// so the passes end.
void ConfigTypeFiller::CheckProperties(const ConfigObject& object) {
  // Runs parallel to propertiesList_: 0 means nothing refused yet, 1 that the secondary's value
  // was filled in, 2 that the property was reset and is settled.
  std::vector<int> refusals(propertiesList_.size(), 0);
  while (RefuseUnplayable(object, refusals)) {
  }
}

bool ConfigTypeFiller::RefuseUnplayable(const ConfigObject& object, std::vector<int>& refusals) {
  bool replaced = false;
  for (std::size_t i = 0; i < propertiesList_.size(); ++i) {
    const ConfigPropertyDescriptor& property = *propertiesList_[i];
    // A settled property is not checked again; without this, a new object's value that fails its
    // own check would keep the passes going forever.
    if (!property.check || refusals[i] >= 2) continue;
    const ConfigProblem problem = property.check(object.Get(), checkContext_);
    if (!problem) continue;
    replaced = true;
    const std::string key = "\"" + property.Key() + "\"";
    if (refusals[i]++ == 0) {
      engine::Log::Error("[Configs] The value of " + key + " is refused: " + *problem + ". The packaged default serves.");
      try {
        fillerFactory_->CreateFillerFor(property)->FillFromSecondary(object, property, property.Key(),
                                                                     property.options.isMultiConfig);
        // The count stays at 1, so the next pass checks the default as well.
        continue;
      } catch (...) {
        LogFailure(std::current_exception());
      }
    } else {
      engine::Log::Error("[Configs] The packaged default of " + key + " is refused too: " + *problem +
                         ". A new object's value serves.");
    }
    // Reached when the default was refused or could not be filled. Setting 2 matters in the second
    // case, where the count is still 1.
    refusals[i] = 2;
    property.reset(object.Get());
  }
  return replaced;
}

void ConfigTypeFiller::PostProcessProperties(ConfigObject object) {
  std::vector<const ConfigPropertyDescriptor*> ordered = propertiesList_;
  // Sorts a copy, and stably, so equal priorities keep declaration order: 1, 5, 0, 5 runs as the
  // second, fourth, first, third.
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
