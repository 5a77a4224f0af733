#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Game {

// The template types of the home carousel, the shell's buttons and its screen faders:
//   "ScreensCarousel": screensContainer, leftBound, rightBound (paths), linkedScreens [{"window", "button"}
//     paths], mainScreenIndex, screenChangeDuration, screenChangeEase;
//   "CarouselWindow": pageType (by name), windowBody (path), defaultResolution;
//   "TransitionalCarouselButton": container, button, selectedGlow, selectedButtonImage, labelBody (paths),
//     widthBoundaries, transitionEase (a curve), normalizedLabelValues, animationDuration;
//   "FromHomeWindowFader", "LevelCompletingFader": image (path), fadeInDuration, fadeOutDuration,
//     maxFadeAlpha, fadeEase;
//   "HomeButton", "ContinueButton", "PauseButton", "DisabledButton": button (the path of the button they
//     wire or follow); "ResumeGameButton" (its own button); "ButtonsBlockAfterClick": buttons (paths);
//   "AdAvailabilityView": AdAvailableImage, AdNotAvailableImage (paths);
//   "LevelNumber": text (path), showOnlyNumber; "LevelNumberView": levelNumber (the label's path);
//   "LevelProgressWindow": levelNumber (the LevelNumber's path); "MainCanvasProvider": mainCanvas;
//   "GameFieldBoundaries": rectTransform, positions [{BottlesCount, VerticalPosition, Height}];
//   "BackgroundProvider": root; "LevelBackground": shapesGameField (the board panel's path);
//   "AlphaFader", "AlphaWindowFader": canvasGroup (path), Duration, Ease, FadeInOnStart; "ScaleFader":
//     duration, ease; "WindowOpeningAnimation": mainFrameAnimated (path), mainFrameAnimationDuration,
//     mainFrameAnimationEase, playFromStart; "ConfettiSpawner": particles (paths), levelCompletingDelayTime,
//     delayBetweenShots; "LevelCompletingText": text (path), TextVariants;
//   "StarView": canvasGroup (path), scaleRange, moveDurationRange, rotationDurationRange, fadingDuration;
//   "StarsSpawner": starViewTemplate, spawnPoints (paths), spawnRoot (path), direction (0 down, 1 up),
//     movementDistanceRange, spawnFrequencyRange, spawningDelay;
//   "InvertedUiMask": mask (path), scaleInDuration, maxScale; "GraphicColorChanging": secondColor,
//     duration, ease, delay.
void RegisterShellViews(engine::ComponentRegistry& registry);

class ScreenFader;
// A screen fader's image and timing, from the keys of the faders above, for the faders of other features.
void ConfigureScreenFader(ScreenFader& fader, const nlohmann::json& properties, const engine::TemplateContext& context);

}  // namespace Game
