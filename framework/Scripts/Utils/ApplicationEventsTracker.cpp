/*
 * Passes the engine's pause, focus and quit notifications on to subscribers, logging each one
 * first. Awake registers callbacks that lead to the On methods, and those invoke the subscriber
 * lists.
 */
#include "framework/Scripts/Utils/ApplicationEventsTracker.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/loop/Engine.h"

namespace Corvath::Utils {
namespace {
const char* Text(bool value) { return value ? "True" : "False"; }
}  // namespace

void ApplicationEventsTracker::Awake() {
  engine::Engine& engine = engine::Engine::Current();
  // The engine's callbacks may outlive this component; the weak handle then yields null and the
  // notification is dropped, where a captured this would dangle.
  auto self = engine::MakeWeak(this);
  engine.OnPause([self](bool paused) {
    if (auto* tracker = self.Get()) tracker->OnApplicationPause(paused);
  });
  engine.OnFocus([self](bool focused) {
    if (auto* tracker = self.Get()) tracker->OnApplicationFocus(focused);
  });
  engine.OnQuitting([self] {
    if (auto* tracker = self.Get()) tracker->OnApplicationQuit();
  });
}

void ApplicationEventsTracker::OnApplicationPause(bool paused) {
  // Logged before Invoke, so the line is there even if a subscriber throws.
  engine::Log::Info(std::string("Application paused <color=blue>") + Text(paused) + "</color>");
  pause_.Invoke(paused);
}

void ApplicationEventsTracker::OnApplicationFocus(bool focused) {
  engine::Log::Info(std::string("Application has focus ") + Text(focused));
  focus_.Invoke(focused);
}

void ApplicationEventsTracker::OnApplicationQuit() {
  engine::Log::Info("Application quitting");
  quitting_.Invoke();
}

}  // namespace Corvath::Utils
