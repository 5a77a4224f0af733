/*
 * Turns the JSON properties of UI templates into configured components. Each registration ties a
 * type name to a component type, in most cases with a function that passes properties to setters
 * and falls back to a default where one is absent. UiRoot, UiBackground and InfoPopUp are also
 * injected from the application container after they are configured, while the faders and clouds
 * are registered directly. A path with no object or an unknown root type ends in an exception.
 */
#include "framework/Shared/Ui/UiTemplateTypes.h"

#include "engine/templates/JsonMath.h"
#include "engine/templates/TemplateNumber.h"
#include "engine/tweens/TweenAnimation.h"
#include "engine/ui/Text.h"
#include "framework/Shared/Ui/BumpCrossFader.h"
#include "framework/Shared/Ui/CloudsFader.h"
#include "framework/Shared/Ui/CloudsTransition.h"
#include "framework/Shared/Ui/InfoPopUp.h"
#include "framework/Shared/Ui/SlideFader.h"
#include "framework/Shared/Ui/UiBackground.h"
#include "framework/Shared/Ui/UiRoot.h"

namespace Corvath::Ui {
namespace {

using nlohmann::json;

// The first key found decides the kind, so an entry with both "scale" and "event" becomes a scale
// step and its event is ignored. For example, {"scale": [1, 1, 1], "duration": 0.2} gives a 0.2 s
// scale step with the Linear fallback ease. {"interval": 0.5} keeps the kind a new step starts
// with and sets only the duration, and an entry with none of these keys becomes a step of length
// 0.
std::vector<engine::TweenAnimationStep> TweenStepsAt(const json& p) {
  using Step = engine::TweenAnimationStep;
  std::vector<Step> steps;
  for (const json& entry : p.value("steps", json::array())) {
    Step step;
    if (entry.contains("scale")) {
      step.kind = Step::Kind::Scale;
      step.scale = entry.at("scale").get<engine::Vector3>();
      step.duration = entry.value("duration", 0.0f);
      step.ease = Utils::TemplateProperties::Ease(entry, "ease", engine::Ease::Linear);
    } else if (entry.contains("event")) {
      step.kind = Step::Kind::Event;
      step.event = entry.at("event").get<std::string>();
    } else {
      step.duration = entry.value("interval", 0.0f);
    }
    steps.push_back(std::move(step));
  }
  return steps;
}

engine::Transform& RequireTransform(const engine::TemplateContext& context, const std::string& path) {
  engine::GameObject* object = context.FindObject(path);
  if (object == nullptr) throw engine::TemplateError(context.Describe("no object at '" + path + "'"));
  return object->GetTransform();
}

void ConfigureRoot(UiRoot& root, const json& p, const engine::TemplateContext& context) {
  // Without the property the root stays Global, as UiRoot starts out. A misspelt name throws
  // instead of quietly leaving the root on that default.
  if (p.contains("rootType")) {
    const auto type = engine::EnumFromName<UiRootType>(p["rootType"].get<std::string>());
    if (!type) throw std::invalid_argument("unknown root type");
    root.SetType(*type);
  }
  root.SetParents(RequireTransform(context, p.value("windowsParent", "")),
                  RequireTransform(context, p.value("popUpsParent", "")));
  if (p.contains("back")) root.SetBackTemplate(p["back"].get<std::string>());
}

// Serves both slide faders, which differ in their axis and not in their properties. Without
// "delta" the slide covers no distance but still takes its duration.
void ConfigureSlide(SlideFader& fader, const json& p, const engine::TemplateContext&) {
  fader.SetInvert(p.value("invert", false));
  fader.SetDuration(p.value("duration", 0.2f));
  fader.SetDelta(engine::TemplateInt(p, "delta", 0));
}

}  // namespace

void UiTemplateTypes::RegisterFrameworkTypes(engine::ComponentRegistry& registry) {
  RegisterInjected<UiRoot>(registry, "UiRoot", ConfigureRoot);
  RegisterInjected<UiBackground>(registry, "UiBackground");
  registry.Register<DefaultFader>("DefaultFader");
  registry.Register<BottomUpFader>("BottomUpFader", ConfigureSlide);
  registry.Register<RightLeftFader>("RightLeftFader", ConfigureSlide);
  registry.Register<BumpCrossFader>("BumpCrossFader", [](BumpCrossFader& fader, const json& p,
                                                         const engine::TemplateContext&) {
    fader.SetScale(p.value("scale", 0.8f));
    fader.SetTime(p.value("time", 0.2f));
  });
  registry.Register<CloudsFader>("CloudsFader", [](CloudsFader& fader, const json& p, const engine::TemplateContext&) {
    fader.SetDuration(p.value("duration", 1.0f));
  });
  registry.Register<CloudsTransition>(
      "CloudsTransition", [](CloudsTransition& clouds, const json& p, const engine::TemplateContext&) {
        clouds.SetKey(p.value("key", std::string("CloudTransitionFX")));
      });
  // RegisterWindow reads "showBackground" before this function runs, and injection follows it, so
  // injected members can't be relied on here.
  RegisterWindow<InfoPopUp>(registry, "InfoPopUp", [](InfoPopUp& popUp, const json& p, const engine::TemplateContext& context) {
    popUp.SetLabel(context.FindComponent<engine::Text>(p.value("text", "")));
    popUp.SetLifetime(p.value("lifetime", 3.0f));
  });
}

void UiTemplateTypes::RegisterTweenAnimation(engine::ComponentRegistry& registry) {
  if (registry.HasComponent("TweenAnimation")) return;
  registry.Register<engine::TweenAnimation>(
      "TweenAnimation", [](engine::TweenAnimation& animation, const json& p, const engine::TemplateContext&) {
        animation.Configure(p.value("id", std::string()), TweenStepsAt(p));
      });
}

}  // namespace Corvath::Ui
