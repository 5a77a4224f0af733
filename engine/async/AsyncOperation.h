#pragma once

namespace engine {

// Something the engine finishes over several frames (a scene load, for instance). Awaited with WaitFor,
// which looks at IsDone once per frame on the main thread.
class IAsyncOperation {
 public:
  virtual ~IAsyncOperation() = default;
  virtual bool IsDone() const = 0;
};

}  // namespace engine
