#include "framework/AsyncTools/NextFrameHelper.h"

#include "engine/async/AsyncRuntime.h"

namespace Corvath::Utils {

void NextFrameHelper::Initialize() {
  // The engine's loop owns and drains the queue; all there is to set up is to make sure it exists.
  engine::AsyncRuntime::RequireCurrent();
}

void NextFrameHelper::Enqueue(std::function<void()> action) {
  engine::AsyncRuntime::RequireCurrent().EnqueueNextFrame(std::move(action));
}

}  // namespace Corvath::Utils
