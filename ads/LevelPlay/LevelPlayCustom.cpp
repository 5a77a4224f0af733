/*
 * Attaches LevelPlayCustom through the injecting helper, because its Start dereferences the
 * injected pointers.
 */
#include "ads/LevelPlay/LevelPlayCustom.h"

#include "framework/Scripts/Context/SceneInjection.h"

namespace Corvath::Ads {

void LevelPlayHomeSceneComponents::AddTo(engine::GameObject& sceneRoot) {
  Core::AddInjectedComponent<LevelPlayCustom>(sceneRoot);
}

}  // namespace Corvath::Ads
