// The WAV reader of sound clips (packaged, or replaced through the resource overlay).
#include "engine/audio/WavDecoder.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    engine::DecodeWav(fuzzing::AsBytes(data, size));
  } catch (const std::invalid_argument&) {
  }
  return 0;
}
