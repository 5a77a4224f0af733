/*
 * Turns the bytes an ISaveIoReader supplies into a SaveParsingResult, falling back to the reader's
 * backup when the main bytes give no model. Parse chains packer, converter and parser, and
 * GetSaveModel decides between a model, Empty and Corrupted. The asynchronous calls run that same
 * method on the thread pool and return to the main thread before they finish.
 */
#include "framework/saves/SavePipeline.h"

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"

namespace Corvath::Saves {
namespace {

void LogFailure(const ISaveIoReader& reader, const std::exception& error) {
  engine::Log::Error("Error while processing save by " + reader.Name() + ": " + error.what());
}

// Takes its arguments by value because the coroutine outlives the call that started it; references
// could dangle after the first co_await.
engine::Task<SaveParsingResult> ReadOnPool(std::shared_ptr<const SavePipeline> pipeline,
                                           std::shared_ptr<ISaveIoReader> reader, std::string cid) {
  co_await engine::ToThreadPool();
  SaveParsingResult result = pipeline->GetSaveModel(*reader, cid);
  co_await engine::ToMainThread();
  co_return result;
}

engine::Task<std::pair<SaveParsingResult, SaveParsingResult>> ReadBothOnPool(
    std::shared_ptr<const SavePipeline> pipeline, std::shared_ptr<ISaveIoReader> remoteReader,
    std::shared_ptr<ISaveIoReader> localReader) {
  // Both reads share this one switch of threads. GetSaveModel turns a std::exception from reading
  // into a result, so a broken remote save does not keep the local one from being read.
  co_await engine::ToThreadPool();
  SaveParsingResult remote = pipeline->GetSaveModel(*remoteReader);
  SaveParsingResult local = pipeline->GetSaveModel(*localReader);
  co_await engine::ToMainThread();
  co_return std::pair{std::move(remote), std::move(local)};
}

}  // namespace

SavePipeline::SavePipeline(std::shared_ptr<const ISavePacker> packer, std::shared_ptr<const ISaveConverter> converter,
                           std::shared_ptr<const ISaveParser> parser)
    : packer_(std::move(packer)), converter_(std::move(converter)), parser_(std::move(parser)) {}

engine::Task<SaveParsingResult> SavePipeline::GetSaveModelAsync(std::shared_ptr<ISaveIoReader> reader,
                                                                std::string cid) const {
  // The task holds its own copy of the pipeline, so it does not depend on this object living on.
  return ReadOnPool(std::make_shared<const SavePipeline>(*this), std::move(reader), std::move(cid));
}

engine::Task<std::pair<SaveParsingResult, SaveParsingResult>> SavePipeline::GetSaveModelsAsync(
    std::shared_ptr<ISaveIoReader> remoteReader, std::shared_ptr<ISaveIoReader> localReader) const {
  return ReadBothOnPool(std::make_shared<const SavePipeline>(*this), std::move(remoteReader), std::move(localReader));
}

SaveParsingResult SavePipeline::Parse(std::span<const std::uint8_t> bytes) const {
  // The order matters: the converter works on the unpacked document, and the parser expects the
  // latest form. hasErrors stays false even if some records came out unreadable.
  return {parser_->FromJson(converter_->ConvertToLatest(packer_->Unpack(bytes))), false};
}

SaveParsingResult SavePipeline::GetSaveModel(ISaveIoReader& reader, std::string_view cid) const {
  bool unreadable = false;
  try {
    const auto bytes = reader.Read(cid);
    // No bytes at all means there is no save, and the backup is not consulted.
    if (!bytes) return SaveParsingResult::Empty();
    if (auto result = Parse(*bytes); !result.IsEmpty()) return result;
    // An empty file is what an interrupted write leaves: the backup may hold the last save.
    engine::Log::Warning("The save of " + reader.Name() + " is empty");
  } catch (const std::exception& error) {
    LogFailure(reader, error);
    // Only remembered for now: if the backup reads, its model is returned without errors and
    // KeepUnreadable is not called.
    unreadable = true;
  }
  try {
    if (const auto backup = reader.ReadBackup(cid)) {
      if (auto result = Parse(*backup); !result.IsEmpty()) {
        engine::Log::Warning("The save of " + reader.Name() + " was read from its backup");
        return result;
      }
    }
  } catch (const std::exception& error) {
    LogFailure(reader, error);
    unreadable = true;
  }
  // Reached without a model. An empty save with no usable backup ends as Empty, but one exception
  // from either attempt is enough for Corrupted.
  if (!unreadable) return SaveParsingResult::Empty();
  reader.KeepUnreadable();
  return SaveParsingResult::Corrupted();
}

}  // namespace Corvath::Saves
