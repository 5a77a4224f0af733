/*
 * Tells the component registry how to set up the sort scene's components from JSON templates. Each
 * type is registered under a string name, in most cases with a function that reads the properties,
 * finds the other components they refer to and passes it all to the component's setter. Plain
 * values absent from the JSON fall back to defaults, so a template needs to list just what
 * differs. The larger setups are functions of their own above, and the short ones are lambdas
 * inside Register.
 */
#include "game/SortGame/Views/SortTemplateTypes.h"

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/templates/JsonMath.h"
#include "engine/templates/TemplateInstantiator.h"
#include "engine/tweens/TweenAnimation.h"
#include "engine/world/ParticleSystem.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "framework/Scripts/Utils/TemplateProperties.h"
#include "game/Shared/Views/Progress/ProgressTemplates.h"
#include "game/Shared/Views/TemplateParts.h"
#include "game/SortGame/Views/Bottle.h"
#include "game/SortGame/Views/BottleCompletedCubesAnimation.h"
#include "game/SortGame/Views/BottleSetup.h"
#include "game/SortGame/Views/BottleShiningEffect.h"
#include "game/SortGame/Views/CubeHider.h"
#include "game/SortGame/Views/LevelInitialization.h"
#include "game/SortGame/Views/SortScoreCounter.h"
#include "game/SortGame/Views/VantrelLevel.h"

namespace Game {
namespace {

using nlohmann::json;
using Corvath::Ui::UiTemplateTypes;

// Results go straight to the setters without a check here, so a component has to cope with a part
// that its template does not give.
template <class T>
T* ComponentAt(const json& p, const char* key, const engine::TemplateContext& context) {
  return TemplateParts::Optional<T>(context, p, key);
}

engine::Transform* TransformAt(const json& p, const char* key, const engine::TemplateContext& context) {
  return TemplateParts::Transform(context, p, key);
}

// An absent key hands the table an empty object instead of throwing.
CapacityTable TableAt(const json& p, const char* key) { return CapacityTable::FromJson(p.value(key, json::object())); }

void ConfigureFrame(BottleFrame& frame, const json& p, const engine::TemplateContext& context) {
  // Designated initializers have to follow the order in which the struct declares its members, so
  // a new part goes in at its declared place. The type of each default also decides the type read
  // from the JSON, which is why the fades carry the f suffix. With none of the fade keys set, the
  // range is 1 to 0 and the duration is 0.
  frame.SetParts({.frame = ComponentAt<engine::SpriteRenderer>(p, "frameSprite", context),
                  .additional = ComponentAt<engine::SpriteRenderer>(p, "additionalSprite", context),
                  .positions = TableAt(p, "positionBasedOnCubesCount"),
                  .sizes = TableAt(p, "sizeBasedOnCubesCount"),
                  .maxFade = p.value("maxFade", 1.0f),
                  .minFade = p.value("minFade", 0.0f),
                  .fadeDuration = p.value("fadeDuration", 0.0f),
                  .bottleFrameAnimationTemplate = p.value("bottleFrameAnimationTemplate", std::string()),
                  .bottleFrameAnimationScaleInId = p.value("bottleFrameAnimationScaleInId", std::string())});
}

void ConfigureShine(BottleShiningEffect& shine, const json& p, const engine::TemplateContext& context) {
  // A fresh Parts supplies the defaults, and each field is its own fallback: a template that gives
  // just `rotationAngle` changes that one field and keeps the rest. The default numbers therefore
  // live in Parts alone and are not repeated here.
  BottleShiningEffect::Parts parts;
  parts.particles = TemplateParts::List<engine::ParticleSystem>(context, p, "particles");
  parts.animatedTarget = TransformAt(p, "animatedTarget", context);
  parts.rotationAxis = p.value("rotationAxis", parts.rotationAxis);
  parts.rotationAngle = p.value("rotationAngle", parts.rotationAngle);
  parts.movementAxis = p.value("movementAxis", parts.movementAxis);
  parts.movementSpeed = p.value("movementSpeed", parts.movementSpeed);
  parts.maxMovementOffset = p.value("maxMovementOffset", parts.maxMovementOffset);
  parts.initialOffset = p.value("initialOffset", parts.initialOffset);
  shine.SetParts(std::move(parts));
}

void ConfigureCap(BottleCap& cap, const json& p, const engine::TemplateContext& context) {
  using Corvath::Utils::TemplateProperties;
  BottleCap::Motion motion;
  motion.offsetFromBottleTop = p.value("offsetFromBottleTop", motion.offsetFromBottleTop);
  motion.scaleDuration = p.value("scaleDuration", motion.scaleDuration);
  // Eases go through a helper instead of `value`, but the fallback works the same way: the
  // member's present value is passed in and stays when the key is absent.
  motion.scaleEase = TemplateProperties::Ease(p, "scaleEase", motion.scaleEase);
  motion.movementDuration = p.value("movementDuration", motion.movementDuration);
  motion.movementEase = TemplateProperties::Ease(p, "movementEase", motion.movementEase);
  cap.SetParts(ComponentAt<engine::SpriteRenderer>(p, "capSprite", context), TransformAt(p, "targetTransform", context),
               motion);
}

void ConfigureBottle(Bottle& bottle, const json& p, const engine::TemplateContext& context) {
  // Some keys differ from the members they fill: `gapsRoot` goes to gaps, `bottleFrame` to frame
  // and `bottleCap` to cap. The shining effect and the confetti are passed on as template names,
  // not as components found in this template.
  bottle.SetParts({.sortCubesRoot = TransformAt(p, "sortCubesRoot", context),
                   .selectedCubePosition = TransformAt(p, "selectedCubePosition", context),
                   .gaps = ComponentAt<GapsRoot>(p, "gapsRoot", context),
                   .frame = ComponentAt<BottleFrame>(p, "bottleFrame", context),
                   .cap = ComponentAt<BottleCap>(p, "bottleCap", context),
                   .collider = ComponentAt<BottleCollider>(p, "bottleCollider", context),
                   .bounds = ComponentAt<FigureBounds>(p, "bounds", context),
                   .confettiPoint = TransformAt(p, "confettiPoint", context),
                   .shiningEffectTemplate = p.value("shiningEffectTemplate", std::string()),
                   .confettiTemplate = p.value("confettiTemplate", std::string())});
}

}  // namespace

// A component with an Inject method, such as SortScoreCounter, goes through RegisterInjected,
// while SortCube has none and uses the plain Register. Giving a component its first dependency
// means changing its registration here too.
void SortTemplateTypes::Register(engine::ComponentRegistry& registry) {
  RegisterScorePointsTemplate(registry);
  registry.Register<SortCube>("SortCube", [](SortCube& cube, const json& p, const engine::TemplateContext& context) {
    // No view is shown or hidden at this point; that happens in SetId and UpdateView, which need
    // these references to be set first.
    cube.SetViews(ComponentAt<engine::MeshRenderer>(p, "meshView", context),
                  ComponentAt<engine::SpriteRenderer>(p, "spriteView", context));
  });
  registry.Register<CubeHider>("CubeHider", [](CubeHider& hider, const json& p, const engine::TemplateContext& context) {
    // Duration and ease start from the defaults in Fade, so a template may give one without the
    // other.
    CubeHider::Fade fade;
    fade.duration = p.value("fadeDuration", fade.duration);
    fade.ease = Corvath::Utils::TemplateProperties::Ease(p, "fadeEase", fade.ease);
    hider.SetParts(ComponentAt<engine::SpriteRenderer>(p, "cover", context), fade);
  });
  // Nothing is read from the template for this type, so it has no setup function.
  registry.Register<BottleGap>("BottleGap");
  registry.Register<GapsRoot>("GapsRoot", [](GapsRoot& gaps, const json& p, const engine::TemplateContext&) {
    // The component's own current scale is the fallback, so a template without the key leaves it
    // unchanged.
    gaps.SetGapScale(p.value("gapScale", gaps.GapScale()));
  });
  registry.Register<BottleCollider>(
      "BottleCollider", [](BottleCollider& collider, const json& p, const engine::TemplateContext& context) {
        // Both tables have the same type, so swapping centre and size would still compile; keep
        // the order the setter expects.
        collider.SetParts(ComponentAt<engine::BoxCollider>(p, "collider", context),
                          TableAt(p, "centerBasedOnCubesCount"), TableAt(p, "colliderSizeBasedOnCubesCount"));
      });
  UiTemplateTypes::RegisterInjected<BottleFrame>(registry, "BottleFrame", ConfigureFrame);
  UiTemplateTypes::RegisterInjected<BottleCap>(registry, "BottleCap", ConfigureCap);
  UiTemplateTypes::RegisterInjected<Bottle>(registry, "Bottle", ConfigureBottle);
  registry.Register<BottleShiningEffect>("BottleShiningEffect", ConfigureShine);
  // BottleCompletedCubesAnimation below refers to a TweenAnimation, so that type is registered
  // along with the sort ones.
  UiTemplateTypes::RegisterTweenAnimation(registry);
  registry.Register<BottleCompletedCubesAnimation>(
      "BottleCompletedCubesAnimation",
      [](BottleCompletedCubesAnimation& animation, const json& p, const engine::TemplateContext& context) {
        animation.SetFrameAnimation(ComponentAt<engine::TweenAnimation>(p, "frameAnimation", context));
      });
  UiTemplateTypes::RegisterInjected<SortScoreCounter>(
      registry, "SortScoreCounter", [](SortScoreCounter& counter, const json& p, const engine::TemplateContext& context) {
        // SortScoreCounter writes its label in Start and does nothing without a text, so the
        // reference has to be in place by then.
        counter.SetText(ComponentAt<engine::Text>(p, "text", context));
      });
  registry.Register<BottlesRoot>("BottlesRoot");
  UiTemplateTypes::RegisterInjected<VantrelLevel>(
      registry, "VantrelLevel", [](VantrelLevel& level, const json& p, const engine::TemplateContext& context) {
        // The level, its initialization and the bottle setup refer to one another in a circle.
        // Whichever is set up first gets pointers to components that are not set up yet, so these
        // setters must not rely on the parts of the components they receive.
        level.SetParts(TransformAt(p, "bottlesRoot", context), ComponentAt<LevelInitialization>(p, "initialization", context),
                       ComponentAt<BottleSetup>(p, "bottleSetup", context));
      });
  UiTemplateTypes::RegisterInjected<LevelInitialization>(
      registry, "LevelInitialization",
      [](LevelInitialization& initialization, const json& p, const engine::TemplateContext& context) {
        initialization.SetParts(ComponentAt<VantrelLevel>(p, "vantrelLevel", context),
                                ComponentAt<BottleSetup>(p, "bottleSetup", context));
      });
  UiTemplateTypes::RegisterInjected<BottleSetup>(
      registry, "BottleSetup", [](BottleSetup& setup, const json& p, const engine::TemplateContext& context) {
        // The setup holds the level alone and has no reference to the initialization.
        setup.SetLevel(ComponentAt<VantrelLevel>(p, "vantrelLevel", context));
      });
}

}  // namespace Game
