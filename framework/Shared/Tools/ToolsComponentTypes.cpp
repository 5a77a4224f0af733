/*
 * Connects the tool components to the names templates use for them. Register hands the registry a
 * name per component type and, where there are settings, a function that copies JSON properties
 * into a component. A property left out keeps the value the component already has.
 */
#include "framework/Shared/Tools/ToolsComponentTypes.h"

#include <string>

#include "engine/templates/JsonMath.h"
#include "engine/templates/TemplateInstantiator.h"
#include "framework/Scripts/Utils/TemplateProperties.h"
#include "framework/Shared/Tools/Bump.h"
#include "framework/Shared/Tools/DontDestroyOnLoadObject.h"
#include "framework/Shared/Tools/TransformMovementProjection.h"
#include "framework/Shared/Tools/WanderAround.h"

namespace Corvath::Tools {
namespace {

using nlohmann::json;

// The current field value is the fallback of each read, so the defaults live in the component
// alone. A key that is present with the wrong JSON type makes `value` throw.
void ConfigureBump(Bump& bump, const json& properties, const engine::TemplateContext&) {
  bump.scaleValue = properties.value("scaleValue", bump.scaleValue);
  bump.scaleTime = properties.value("scaleTime", bump.scaleTime);
  bump.manualSwitch = properties.value("manualSwitch", bump.manualSwitch);
  bump.ease = Utils::TemplateProperties::Ease(properties, "ease", bump.ease);
}

// The JSON keys start in lower case although three of the fields do not; templates depend on the
// key spelling.
void ConfigureWander(WanderAround& wander, const json& properties, const engine::TemplateContext&) {
  wander.isWorking = properties.value("isWorking", wander.isWorking);
  wander.TranslateAmplitude = properties.value("translateAmplitude", wander.TranslateAmplitude);
  wander.RotateAmplitude = properties.value("rotateAmplitude", wander.RotateAmplitude);
  wander.TimeScale = properties.value("timeScale", wander.TimeScale);
}

void ConfigureProjection(TransformMovementProjection& projection, const json& properties,
                         const engine::TemplateContext& context) {
  // Resolved through the context, with no fallback passed. A reference still empty when Awake runs
  // becomes the object's own transform.
  projection.trackedTransform =
      Utils::TemplateProperties::ComponentAt<engine::Transform>(properties, "trackedTransform", context);
  projection.sensitivity = properties.value("sensitivity", projection.sensitivity);
}

}  // namespace

void ToolsComponentTypes::Register(engine::ComponentRegistry& registry) {
  registry.Register<Bump>("Bump", ConfigureBump);
  registry.Register<WanderAround>("WanderAround", ConfigureWander);
  registry.Register<TransformMovementProjection>("TransformMovementProjection", ConfigureProjection);
  // Has no properties, so no configure function is given.
  registry.Register<DontDestroyOnLoadObject>("DontDestroyOnLoadObject");
}

}  // namespace Corvath::Tools
