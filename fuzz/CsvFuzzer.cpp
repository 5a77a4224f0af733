// The CSV reader of configuration tables, over every row of the text.
#include "framework/Shared/CsvReader/CsvReader.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Corvath::Shared::CsvReader reader;
  for ([[maybe_unused]] const auto& row : reader.Read(fuzzing::AsText(data, size))) {
  }
  return 0;
}
