#pragma once

#include <string>
#include <string_view>

#include "engine/io/Files.h"

namespace Corvath::Configs {

// UTF-8 text as UTF-16 little-endian bytes, without a byte-order mark. Throws on text that is not UTF-8.
engine::Bytes EncodeUtf16Le(std::string_view utf8);
// UTF-16 bytes as UTF-8 text: little-endian, or as a leading byte-order mark says. Throws on bytes that
// are not UTF-16 (an odd count, a lone surrogate).
std::string DecodeUtf16(const engine::Bytes& bytes);

}  // namespace Corvath::Configs
