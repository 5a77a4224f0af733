#pragma once

#include <string>

namespace Corvath::Configs {

// Tells the two fetchers apart in the container.
enum class FetcherOrigin { Remote = 0, Local = 1 };

// The container identifier of a fetcher.
inline std::string FetcherId(FetcherOrigin origin) { return origin == FetcherOrigin::Remote ? "Remote" : "Local"; }

}  // namespace Corvath::Configs
