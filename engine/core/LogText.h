#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Outside text as a log line may show it: quoted, control and non-ASCII bytes escaped (\n, \xNN), and cut
// after `limit` bytes with the full length named, so a bad answer can neither forge lines nor flood the log.
std::string LogText(std::string_view text, std::size_t limit = 200);

}  // namespace engine
