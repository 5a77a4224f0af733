// The BSON reader of save files. A document it accepts must come back unchanged from being written and
// read again: the next save writes what was read.
#include <cstdlib>

#include "framework/saves/BsonCodec.h"
#include "fuzz/FuzzSupport.h"

namespace {

using Corvath::Saves::BsonCodec;
using Corvath::Saves::Json;

std::string Text(const Json& document) { return document.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Json document;
  try {
    document = BsonCodec::Decode(fuzzing::AsBytes(data, size));
  } catch (const std::exception&) {
    return 0;  // the save pipeline catches every failure of the reader and tries the backup
  }
  if (Text(BsonCodec::Decode(BsonCodec::Encode(document))) != Text(document)) std::abort();
  return 0;
}
