#pragma once

#include <cstdint>
#include <span>

#include "engine/io/Files.h"
#include "framework/saves/SaveDocument.h"

namespace Corvath::Saves {

// The BSON encoding of a save document. The root is a document, never an array. Text is a BSON string,
// whole numbers an int32 when they fit and an int64 otherwise, floating point a double; a text in the save
// date-time form ("2024-05-01T12:30:00.250Z") is a BSON UTC date-time, read back as that same text.
class BsonCodec {
 public:
  // Throws SaveFormatError for a root that is not an object or a number that fits no BSON integer.
  static engine::Bytes Encode(const Json& document);
  // The same bytes appended to `out`; on a failure `out` may hold part of them.
  static void EncodeInto(const Json& document, engine::Bytes& out);
  // Throws SaveFormatError for bytes that are not exactly one well-formed BSON document.
  static Json Decode(std::span<const std::uint8_t> bytes);
};

}  // namespace Corvath::Saves
