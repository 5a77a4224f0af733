#pragma once

#include <sys/types.h>

namespace Corvath::Utils {

// A child process of this one, by id, whose exit can be awaited (AsyncTools::GetAwaiter).
struct ChildProcess {
  pid_t id;
};

}  // namespace Corvath::Utils
