#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Game::Shapes {

// "HintView": count, adImage, countImage (paths). "HintRemindedButton": button, bumpAnimation, hintView.
// "SkipLevelView": skipButton, canvas, appearanceEase (curve), appearanceDuration. "OfferReviveWindow":
// scaleAnimation, reviveButton, nextButton. "SizeDeltaProgressBarView": body, fillTransform. "ScoreEffect":
// scoreText, shadowText, duration, fadeAnimation, moveAnimation, moveVector; "PrizeEffect" also coin.
// "MRecBackground": MRecBackgroundTransform. "TryCrossView": active.
void RegisterShapesHudTypes(engine::ComponentRegistry& registry);

}  // namespace Game::Shapes
