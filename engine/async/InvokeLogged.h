#pragma once

#include <exception>

#include "engine/core/Log.h"

namespace engine {

// Runs one queued callback; a failure is logged rather than allowed to unwind the queue that runs it.
// Returns false when the callback threw.
template <class F>
bool InvokeLogged(F& callback) {
  try {
    callback();
    return true;
  } catch (...) {
    Log::Exception(std::current_exception());
    return false;
  }
}

}  // namespace engine
