/*
 * Applies the run settings to the engine, keeps the root object across scene loads and then
 * announces the start.
 */
#include "framework/Scripts/Context/AppRoot.h"

#include <stdexcept>

#include "engine/loop/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "framework/Scripts/Context/StartApp.h"

namespace Corvath::Core {

void AppRoot::Start() {
  if (!signalBus_) throw std::logic_error("the application root was not injected");
  engine::Engine& engine = engine::Engine::Current();
  engine.SetRunInBackground(true);
  engine.SetTargetFrameRate(60);
  engine::DontDestroyOnLoad(GetGameObject());
  // Fired last, so handlers find the settings applied and the object already kept.
  signalBus_->Fire<StartApp>();
}

}  // namespace Corvath::Core
