/*
 * Binds one shared source of the app instance id and, when MORDANE_DEVELOPMENT is defined, a
 * hot-key ticker created without waiting for a request.
 */
#include "game/Shared/Debug/DebugServices.h"

#include "game/Shared/Debug/HotKeyDebugTicker.h"
#include "game/Shared/Debug/IAppInstanceIdSource.h"

namespace Game::Debug {

void BindGameDebugServices(engine::DiContainer& container) {
  container.Bind<IAppInstanceIdSource>().To<NoAppInstanceIdSource>().AsSingle();
#ifdef MORDANE_DEVELOPMENT
  container.BindInterfacesAndSelfTo<HotKeyDebugTicker, engine::ITickable>().AsSingle().NonLazy();
#endif
}

}  // namespace Game::Debug
