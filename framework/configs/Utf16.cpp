/*
 * Converts between UTF-8 and UTF-16 strictly, going through whole code points and throwing on
 * malformed input instead of substituting characters. Encoding reads one code point at a time and
 * writes one or two units, low byte first; decoding joins surrogate pairs before appending UTF-8.
 */
#include "framework/configs/Utf16.h"

#include <cstdint>
#include <stdexcept>

#include "engine/core/Utf8.h"

namespace Corvath::Configs {
namespace {

[[noreturn]] void NotUtf8() { throw std::invalid_argument("text is not valid UTF-8"); }
[[noreturn]] void NotUtf16() { throw std::invalid_argument("bytes are not valid UTF-16"); }

char32_t NextCodePoint(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0 || lead > 0xF4 || at + extra > text.size()) NotUtf8();
  // The mask keeps the lead byte's payload bits. For E2 82 AC, `extra` is 2, the lead gives 2, and
  // the two continuation bytes bring the code to 0x20AC.
  char32_t code = lead & (0x3F >> extra);
  for (int i = 0; i < extra; ++i) {
    const auto next = static_cast<unsigned char>(text[at++]);
    if ((next & 0xC0) != 0x80) NotUtf8();
    code = (code << 6) | (next & 0x3F);
  }
  // The least code each length may carry; C0 80 decodes to 0 and is refused as overlong.
  static constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
  if (code < Smallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) NotUtf8();
  return code;
}

void AppendUnit(engine::Bytes& bytes, std::uint16_t unit) {
  bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
  bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
}

}  // namespace

engine::Bytes EncodeUtf16Le(std::string_view utf8) {
  engine::Bytes bytes;
  // Two bytes of output per input byte is the upper bound, reached by ASCII.
  bytes.reserve(utf8.size() * 2);
  for (std::size_t at = 0; at < utf8.size();) {
    const char32_t code = NextCodePoint(utf8, at);
    if (code < 0x10000) {
      AppendUnit(bytes, static_cast<std::uint16_t>(code));
    } else {
      // U+1F600 gives the offset 0xF600, hence the units D83D and DE00.
      const char32_t offset = code - 0x10000;
      AppendUnit(bytes, static_cast<std::uint16_t>(0xD800 + (offset >> 10)));
      AppendUnit(bytes, static_cast<std::uint16_t>(0xDC00 + (offset & 0x3FF)));
    }
  }
  return bytes;
}

std::string DecodeUtf16(const engine::Bytes& bytes) {
  if (bytes.size() % 2 != 0) NotUtf16();
  bool bigEndian = false;
  std::size_t at = 0;
  if (bytes.size() >= 2 && ((bytes[0] == 0xFF && bytes[1] == 0xFE) || (bytes[0] == 0xFE && bytes[1] == 0xFF))) {
    bigEndian = bytes[0] == 0xFE;
    at = 2;
  }
  const auto unitAt = [&](std::size_t index) -> char32_t {
    return bigEndian ? (bytes[index] << 8) | bytes[index + 1] : bytes[index] | (bytes[index + 1] << 8);
  };
  std::string text;
  text.reserve(bytes.size() / 2);
  for (; at < bytes.size(); at += 2) {
    char32_t code = unitAt(at);
    if (code >= 0xDC00 && code <= 0xDFFF) NotUtf16();
    if (code >= 0xD800 && code <= 0xDBFF) {
      // The low surrogate occupies the bytes at +2 and +3, so both must exist before it is read.
      if (at + 3 >= bytes.size()) NotUtf16();
      const char32_t low = unitAt(at + 2);
      if (low < 0xDC00 || low > 0xDFFF) NotUtf16();
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
      // Skips the low surrogate; the loop's own step skips the high one.
      at += 2;
    }
    engine::AppendUtf8(text, code);
  }
  return text;
}

}  // namespace Corvath::Configs
