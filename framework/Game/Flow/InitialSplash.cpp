/*
 * Brings up "Loader" from the first scene and handles the case where that fails. Start launches
 * LoadLoader, which polls the load frame by frame and then takes one of two ways out: it unloads
 * the splash scene, or it reports the failure, waits and requests the quit. The message is built
 * from plain UI objects in code, so it needs nothing from "Loader".
 */
#include "framework/Game/Flow/InitialSplash.h"

#include <string>

#include "engine/core/Failures.h"
#include "engine/loop/Engine.h"
#include "engine/objects/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Game/Flow/Scenes.h"

namespace Game::Flow {
namespace {

// A full-screen canvas in the splash's colours with one centred line of text.
void ShowMessage(std::string text) {
  engine::GameObject& root = engine::RectTransform::CreateObject("StartFailure");
  root.AddComponent<engine::Canvas>().SetSortingOrder(100);
  root.AddComponent<engine::CanvasScaler>().SetReferenceResolution({1080, 1920});
  auto& background = root.AddComponent<engine::Image>();
  background.SetSprite("white");
  background.SetColor(engine::Color::FromRgba8(0x1E, 0x2A, 0x4A));
  engine::GameObject& line = engine::RectTransform::CreateObject("Message", &root.GetTransform());
  engine::RectTransform& area = *engine::RectTransform::Of(line);
  area.SetAnchors({0, 0}, {1, 1});
  // The anchors stretch the area over its parent, so this size is relative: 160 units narrower
  // than the canvas, at full height.
  area.SetSizeDelta({-160, 0});
  auto& label = line.AddComponent<engine::Text>();
  label.SetText(std::move(text));
  label.SetFontSize(48);
  label.SetAlignment(engine::TextAnchor::MiddleCenter);
  label.SetColor(engine::Color::FromRgba8(0xF3, 0xEB, 0xDD));
  label.SetRaycastTarget(false);
}

}  // namespace

void InitialSplash::Start() { StartRoutine(LoadLoader()); }

engine::Routine InitialSplash::LoadLoader() {
  co_yield engine::WaitForNextFrame{};
  engine::SceneManager& scenes = engine::World::Current().Scenes();
  // Additive keeps the splash scene, and this component with it, in place while "Loader" comes up.
  auto loading = scenes.LoadSceneAsync(std::string(Scenes::Loader), engine::LoadSceneMode::Additive);
  // Polled rather than yielded as a WaitUntil: GCC 12 destroys such a temporary twice inside a coroutine.
  while (loading && !loading->IsDone()) co_yield engine::WaitForNextFrame{};
  // A finished operation is not enough: the scene must also be found by name. A null operation
  // skips the loop above and fails here.
  if (loading != nullptr && scenes.GetSceneByName(std::string(Scenes::Loader)) != nullptr) {
    scenes.UnloadSceneAsync(std::string(Scenes::Splash));
    co_return;
  }
  ReportFailureToStart();
  // Real time, so the wait does not depend on the game's time scale.
  co_yield engine::WaitForSecondsRealtime{MessageSeconds};
  engine::Engine::Current().RequestQuit();
}

void InitialSplash::ReportFailureToStart() {
  engine::Failures::RecordUncaught("The scene \"" + std::string(Scenes::Loader) +
                                   "\" could not be loaded: the game cannot start");
  ShowMessage(std::string(FailureText));
}

}  // namespace Game::Flow
