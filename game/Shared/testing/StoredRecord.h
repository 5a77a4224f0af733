#pragma once

#include <filesystem>
#include <optional>

#include "framework/saves/SavePipeline.h"
#include "framework/saves/testing/TestSaveSystem.h"

namespace Game::testing {

// The record of type T in the data folder's save file, read by the save system; none without one.
template <class Record>
std::optional<Record> StoredRecord(const std::filesystem::path& data) {
  Corvath::Saves::testing::TestSaveSystem saves(data);
  auto parsed = saves.Resolve<Corvath::Saves::SavePipeline>()->GetSaveModel(
      *saves.Resolve<Corvath::Saves::ISaveIoWorker>("Local"));
  if (!parsed.model) return std::nullopt;
  const Record* record = parsed.model->Get<Record>();
  return record ? std::optional(*record) : std::nullopt;
}

}  // namespace Game::testing
