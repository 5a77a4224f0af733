#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include "engine/io/testing/TempDir.h"
#include "framework/Shared/Wallet/WalletSave.h"
#include "framework/saves/SavePipeline.h"
#include "framework/saves/testing/TestSaveSystem.h"
#include "game/Shared/LevelSave.h"
#include "game/Shared/Rank/RankSave.h"

namespace app::testing {

// The player's progress as a data folder's save file holds it, read with the game's own reader.
struct SavedProgress {
  bool readable = false;
  std::int32_t mordaneLevel = 0;
  std::int32_t sortLevel = 0;
  std::int64_t coins = 0;
  std::int32_t rankLevel = 0;
  std::int32_t rankProgress = 0;
  std::set<std::string> records;  // the save names of the records in the file

  bool SameLevels(const SavedProgress& other) const {
    return mordaneLevel == other.mordaneLevel && sortLevel == other.sortLevel;
  }
  bool SameRewards(const SavedProgress& other) const {
    return coins == other.coins && rankLevel == other.rankLevel && rankProgress == other.rankProgress;
  }
};

inline SavedProgress ReadSavedProgress(const std::filesystem::path& dataFolder) {
  Corvath::Saves::testing::TestSaveSystem reader(dataFolder);
  const Corvath::Saves::SaveParsingResult save = reader.Resolve<Corvath::Saves::SavePipeline>()->GetSaveModel(
      *reader.Resolve<Corvath::Saves::ISaveIoWorker>("Local"));
  SavedProgress progress;
  if (!save.model) return progress;
  progress.readable = true;
  for (const auto& [component, stored] : save.model->storedForms) progress.records.insert(stored->name);
  if (const auto* level = save.model->Get<Game::LevelSave>()) {
    progress.mordaneLevel = level->MordaneLevel;
    progress.sortLevel = level->SortLevel;
  }
  if (const auto* wallet = save.model->Get<Corvath::Wallet::WalletSave>()) {
    for (const auto& account : wallet->accounts) {
      if (account.currency == "Coin") progress.coins = std::llround(account.amount);
    }
  }
  if (const auto* rank = save.model->Get<Game::RankSave>()) {
    progress.rankLevel = rank->CurrentRankLevel;
    progress.rankProgress = rank->CurrentRankProgress;
  }
  return progress;
}

// The same, of a copy of the save file taken now: the game may commit again while it is read.
inline SavedProgress ReadSavedProgressCopy(const std::filesystem::path& dataFolder) {
  engine::testing::TempDir copy;
  for (const char* name : {"save.dat", "save.dat.bak"}) {
    std::error_code ignored;
    std::filesystem::copy_file(dataFolder / name, copy.Path() / name, ignored);
  }
  return ReadSavedProgress(copy.Path());
}

}  // namespace app::testing
