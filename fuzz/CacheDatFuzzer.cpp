// "cache.dat", the remembered configuration values. A cache the reader accepts must read back the same
// after it was written.
#include <cstdlib>

#include "framework/configs/CacheIoWorker.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Corvath::Configs::CacheIoWorker;
  const CacheIoWorker worker(fuzzing::ScratchFile(CacheIoWorker::FileName, fuzzing::AsBytes(data, size)));
  std::optional<Corvath::Configs::CacheSave> save;
  try {
    save = worker.Read();
  } catch (const std::exception&) {
    return 0;  // the cache's loader keeps such a file aside and starts empty
  }
  if (!save) return 0;
  worker.Write(*save);
  if (ToJson(*worker.Read()) != ToJson(*save)) std::abort();
  return 0;
}
