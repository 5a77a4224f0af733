#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "engine/async/Task.h"
#include "framework/saves/SaveConverter.h"
#include "framework/saves/SaveIo.h"
#include "framework/saves/SaveModel.h"
#include "framework/saves/SavePacker.h"
#include "framework/saves/SaveParser.h"

namespace Corvath::Saves {

// What reading one origin gave.
struct SaveParsingResult {
  std::optional<SaveModel> model;
  bool hasErrors = false;

  static SaveParsingResult Empty() { return {}; }
  static SaveParsingResult Corrupted() { return {std::nullopt, true}; }
  bool IsEmpty() const { return !model; }
};

// Reads one origin: its bytes, unpacked, brought to the current version and parsed.
class SavePipeline {
 public:
  SavePipeline(std::shared_ptr<const ISavePacker> packer, std::shared_ptr<const ISaveConverter> converter,
               std::shared_ptr<const ISaveParser> parser);

  // The work runs on the worker pool; the answer comes back on the main thread. When the save is unreadable
  // or empty its backup is tried; when neither reads, the error is logged, the reader keeps the files from being
  // overwritten unseen, and the answer is Corrupted. No save at all is Empty. A save whose records do not all
  // read is still the save: the parser marks those records unreadable and the others load.
  engine::Task<SaveParsingResult> GetSaveModelAsync(std::shared_ptr<ISaveIoReader> reader, std::string cid = {}) const;

  // Both origins the same way, one after the other in one trip to the pool (each trip costs the start-up
  // the rest of a frame): first the remote one, then the local one.
  engine::Task<std::pair<SaveParsingResult, SaveParsingResult>> GetSaveModelsAsync(
      std::shared_ptr<ISaveIoReader> remoteReader, std::shared_ptr<ISaveIoReader> localReader) const;

  // The same, in the calling thread.
  SaveParsingResult GetSaveModel(ISaveIoReader& reader, std::string_view cid = {}) const;

 private:
  SaveParsingResult Parse(std::span<const std::uint8_t> bytes) const;

  std::shared_ptr<const ISavePacker> packer_;
  std::shared_ptr<const ISaveConverter> converter_;
  std::shared_ptr<const ISaveParser> parser_;
};

}  // namespace Corvath::Saves
