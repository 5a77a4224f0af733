#pragma once

namespace Corvath::Core {

// Fired once per process by the application root on its first frame; the start-up sequence is bound to it.
struct StartApp {};

}  // namespace Corvath::Core
