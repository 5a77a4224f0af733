#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Game {

// The template types of the rate-us windows:
//   "MordaneRateUsWindow": windowOpeningAnimation (path), stars (paths), starsScalingDuration,
//     starsScalingEase (a curve), starButtons (paths, one star to five), highRatingStars (the fewest stars
//     that rate high; fewer lead to the feedback form), closeButtons (paths);
//   "ThankYouWindow": alphaFader, thankYouPopupAnimation, windowOpeningAnimation (paths);
//   "ThankYouPopupAnimation": bgImage, text, heart, heartsAnimation (paths), bgMaxAlpha, bgFadeDuration,
//     textScalingDuration, textScalingEase, textIdleDuration, heartScalingDuration, heartScalingEase,
//     heartPunchScaleValue, heartPunchScaleDuration, heartPunchScaleEase, heartPunchLoops;
//   "HeartsAnimation": heart (a template), spawnPoints (paths), heartsAnimationDelay, maxDistanceFromCenter,
//     movementAnimationDuration, movementEase, minAlpha, minScale, maxScale, minRotation and maxRotation
//     ([from, to] angles), minMovementDelay, maxMovementDelay.
void RegisterRateUsTemplates(engine::ComponentRegistry& registry);

}  // namespace Game
