#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>

#include "engine/io/DataFolder.h"
#include "engine/di/Injection.h"
#include "framework/Shared/Reporting/ISaveProvider.h"

namespace VelloricGames::Reporting {

// A save file too long to go with a report.
class SaveTooLargeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Hands over "save.dat" of the data folder exactly as stored: the enciphered bytes, never the document.
// Safe from any thread (it holds only the path).
class SaveProvider final : public ISaveProvider {
 public:
  static constexpr std::string_view FileName = "save.dat";
  // Far above any save the game writes (a few KiB), and small enough for a report.
  static constexpr std::uintmax_t MaxSaveBytes = 2 * 1024 * 1024;

  using Inject = engine::Constructor<engine::DataFolder&>;
  explicit SaveProvider(engine::DataFolder& folder) : path_(folder.PathOf(FileName)) {}
  explicit SaveProvider(std::filesystem::path path) : path_(std::move(path)) {}

  // Throws engine::FileError when the file is missing or unreadable, SaveTooLargeError past MaxSaveBytes.
  engine::Bytes GetSave() const override;

 private:
  std::filesystem::path path_;
};

}  // namespace VelloricGames::Reporting
