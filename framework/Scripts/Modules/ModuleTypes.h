#pragma once

#include <cstdint>

namespace Corvath::Core {

// Installation order: lower first.
enum class Priority : std::int32_t { Highest = 5, High = 10, Simple = 100, Low = 1000 };

// Bit flags: the builds a module is meant for.
enum class BuildType : std::int32_t { Debug = 1, Release = 2, Any = 3 };

// Bit flags: the platforms a module is meant for.
enum class PlatformType : std::int32_t { Editor = 1, IOS = 2, Android = 4, Mobile = 6, Any = 7 };

constexpr bool HasFlag(BuildType set, BuildType flag) {
  return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(flag)) != 0;
}
constexpr bool HasFlag(PlatformType set, PlatformType flag) {
  return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(flag)) != 0;
}

}  // namespace Corvath::Core
