/*
 * Runs a reusable pool of coins through a cycle: Animate takes idle coins from the front of the
 * queue, Launch tweens each towards the target, and Land hides it, puts it at the back and raises
 * the count. A coin in flight is out of the queue, so a later burst cannot take it. Activate looks
 * up an effect at its start and sets off one burst from a button. The functions at the end read
 * the settings of both from template JSON.
 */
#include "game/FX/TargetCoint/TargetCoinFx.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/objects/World.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "framework/Scripts/Utils/TemplateProperties.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "game/Shared/Views/TemplateParts.h"
#include "engine/tweens/TransformTweens.h"

namespace Game::Fx {

void Target_FX::Start() {
  // The position is read once, so coins do not follow a target that moves later.
  if (const engine::Transform* target = target_.Get()) targetPosition_ = target->Position();
  // Without a store or a template the queue stays empty and Animate launches nothing.
  if (templates_ == nullptr || settings_.animatedCoinTemplate.empty()) return;
  for (int i = 0; i < settings_.maxCoins; ++i) {
    engine::GameObject& coin = templates_->Instantiate(settings_.animatedCoinTemplate, &GetTransform());
    coin.SetActive(false);
    coinsQueue_.push_back(engine::MakeWeak(&coin));
  }
}

void Target_FX::Animate(engine::Vector3 collectedCoinPosition, int amount) {
  for (int i = 0; i < amount && !coinsQueue_.empty(); ++i) {
    engine::WeakRef<engine::GameObject> coin = coinsQueue_.front();
    coinsQueue_.pop_front();
    if (coin) Launch(*coin.Get(), collectedCoinPosition);
  }
}

void Target_FX::Launch(engine::GameObject& coin, engine::Vector3 from) {
  engine::Random& random = engine::Random::Shared();
  coin.SetActive(true);
  // Only x is scattered: with a spread of 30 and from.x at 100, a coin starts between 70 and 130.
  coin.GetTransform().SetPosition({from.x + random.Range(-settings_.spread, settings_.spread), from.y, from.z});
  const float duration = random.Range(settings_.minAnimDuration, settings_.maxAnimDuration);
  // The tween may outlast the effect or the coin, so both are held weakly and a landing with
  // either gone is dropped.
  engine::TransformTweens::Move(coin.GetTransform(), targetPosition_, duration)
      .SetEase(settings_.easeType)
      .OnComplete([self = engine::MakeWeak(this), weak = engine::MakeWeak(&coin)] {
        if (self && weak) self->Land(*weak.Get());
      });
}

void Target_FX::Land(engine::GameObject& coin) {
  coin.SetActive(false);
  coinsQueue_.push_back(engine::MakeWeak(&coin));
  // Counted on landing, not at launch, so coins in flight add to whatever SetCoins was last given.
  SetCoins(coins_ + 1);
}

void Target_FX::SetCoins(int coins) {
  coins_ = coins;
  if (engine::Text* text = coinUIText_.Get()) text->SetText(std::to_string(coins_));
}

void Activate::Start() {
  engine::SceneManager& scenes = engine::World::Current().Scenes();
  // The test of coinsManager_ ends the scene loop; the break below leaves only the loop over
  // roots.
  for (int i = 0; i < scenes.SceneCount() && !coinsManager_; ++i) {
    for (engine::Transform* root : scenes.GetSceneAt(i).Roots()) {
      if (Target_FX* found = root->GetGameObject().GetComponentInChildren<Target_FX>(true)) {
        coinsManager_ = engine::MakeWeak(found);
        break;
      }
    }
  }
}

void Activate::TestButton() {
  if (Target_FX* manager = coinsManager_.Get()) manager->Animate(GetTransform().Position(), kTestCoins);
  // The trigger goes even when no effect was found, so it works once at most.
  engine::Destroy(GetGameObject());
  engine::Log::Info("TestButton");
}

namespace {

using nlohmann::json;

void ConfigureTargetCoinFx(Target_FX& effect, const json& p, const engine::TemplateContext& context) {
  Target_FX::Settings settings;
  settings.animatedCoinTemplate = p.value("animatedCoinTemplate", std::string());
  // A missing key keeps the default from Settings.
  settings.maxCoins = p.value("maxCoins", settings.maxCoins);
  settings.minAnimDuration = p.value("minAnimDuration", settings.minAnimDuration);
  settings.maxAnimDuration = p.value("maxAnimDuration", settings.maxAnimDuration);
  settings.easeType = Corvath::Utils::TemplateProperties::Ease(p, "easeType", settings.easeType);
  settings.spread = p.value("spread", settings.spread);
  effect.SetParts(TemplateParts::Optional<engine::Text>(context, p, "coinUIText"),
                  TemplateParts::Transform(context, p, "target"), std::move(settings));
}

void ConfigureCoinFlyTrigger(Activate& trigger, const json& p, const engine::TemplateContext& context) {
  for (engine::Button* button : TemplateParts::List<engine::Button>(context, p, "testButtons")) {
    // The button may sit on another object and outlive the trigger, hence the weak reference.
    button->OnClick().AddListener([self = engine::MakeWeak(&trigger)] {
      if (self) self->TestButton();
    });
  }
}

}  // namespace

void RegisterTargetCoinTypes(engine::ComponentRegistry& registry) {
  Corvath::Ui::UiTemplateTypes::RegisterInjected<Target_FX>(registry, "Target_FX", ConfigureTargetCoinFx);
  registry.Register<Activate>("Activate", ConfigureCoinFlyTrigger);
}

}  // namespace Game::Fx
