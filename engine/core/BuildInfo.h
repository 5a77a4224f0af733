#pragma once

#include <string_view>

namespace engine {

// The application's version, as the build was given it (the project version in CMakeLists.txt).
inline constexpr std::string_view kApplicationVersion = MORDANE_APP_VERSION;

}  // namespace engine
