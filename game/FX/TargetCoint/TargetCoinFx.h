#pragma once

#include <deque>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateStore.h"
#include "engine/tweens/Ease.h"
#include "engine/ui/Text.h"

namespace Game::Fx {

// A burst of coins flying from a point to `target`, counted in `coinUIText` as they land. The pool of
// `maxCoins` coins is made once; a burst larger than what is idle is cut to it.
class Target_FX final : public engine::Component {
 public:
  struct Settings {
    std::string animatedCoinTemplate;
    int maxCoins = 10;
    float minAnimDuration = 0.5f;  // the designer's range: 0.5 to 0.9
    float maxAnimDuration = 1.2f;  // 0.9 to 2.0
    engine::Ease easeType = engine::Ease::InQuad;
    float spread = 40;  // the largest sideways offset of a coin's start, in world units
  };
  void Inject(engine::TemplateStore& templates) { templates_ = &templates; }
  void SetParts(engine::Text* coinUIText, engine::Transform* target, Settings settings) {
    coinUIText_ = engine::MakeWeak(coinUIText);
    target_ = engine::MakeWeak(target);
    settings_ = std::move(settings);
  }

  void AddCoins(engine::Vector3 collectedCoinPosition, int amount) { Animate(collectedCoinPosition, amount); }
  void Animate(engine::Vector3 collectedCoinPosition, int amount);
  int Coins() const { return coins_; }
  void SetCoins(int coins);
  std::size_t IdleCoins() const { return coinsQueue_.size(); }

 protected:
  void Start() override;

 private:
  void Launch(engine::GameObject& coin, engine::Vector3 from);
  void Land(engine::GameObject& coin);

  engine::TemplateStore* templates_ = nullptr;
  engine::WeakRef<engine::Text> coinUIText_;
  engine::WeakRef<engine::Transform> target_;
  Settings settings_;
  std::deque<engine::WeakRef<engine::GameObject>> coinsQueue_;
  engine::Vector3 targetPosition_;
  int coins_ = 0;
};

// A trigger for trying the coin fly out: its button fires seven coins from where it stands, once, at the
// first coin fly of the loaded scenes.
class Activate final : public engine::Component {
 public:
  static constexpr int kTestCoins = 7;

  void TestButton();
  Target_FX* CoinsManager() const { return coinsManager_.Get(); }

 protected:
  void Start() override;

 private:
  engine::WeakRef<Target_FX> coinsManager_;
};

// "Target_FX": "coinUIText", "target" (paths), "animatedCoinTemplate" (a template path), "maxCoins",
// "minAnimDuration", "maxAnimDuration", "easeType", "spread"; "Activate": "testButtons" (paths of buttons).
void RegisterTargetCoinTypes(engine::ComponentRegistry& registry);

}  // namespace Game::Fx
