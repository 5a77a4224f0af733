/*
 * Reads the whole save file, checking its length before the read, to spare loading an oversized
 * file, and again after it.
 */
#include "framework/Shared/Reporting/SaveProvider.h"

#include <string>
#include <system_error>

namespace VelloricGames::Reporting {
namespace {

void RefuseLongerThanTheCap(std::uintmax_t size) {
  if (size <= SaveProvider::MaxSaveBytes) return;
  throw SaveTooLargeError("the save file is " + std::to_string(size) + " bytes, more than the " +
                          std::to_string(SaveProvider::MaxSaveBytes) + " a report carries");
}

}  // namespace

engine::Bytes SaveProvider::GetSave() const {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path_, error);
  // A failed size query falls through to the read, whose FileError then reports the missing file,
  // not a false "too large".
  if (!error) RefuseLongerThanTheCap(size);
  engine::Bytes bytes = engine::files::ReadAllBytes(path_);
  RefuseLongerThanTheCap(bytes.size());  // it may have grown between the two looks
  return bytes;
}

}  // namespace VelloricGames::Reporting
