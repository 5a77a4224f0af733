#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

// Every file operation below reports failure by throwing FileError; the message names the operation and
// the path(s) and ends with the system's reason. Absence is not a failure where a Try* form exists.
class FileError : public std::runtime_error {
 public:
  FileError(const std::string& message, std::error_code code);
  std::error_code Code() const { return code_; }

 private:
  std::error_code code_;
};

namespace files {

// Makes a write beyond the process's file-size limit fail as an error (FileError, "File too large") instead
// of ending the process with SIGXFSZ. Once, where the program starts.
void ReportOversizedWrites();

bool Exists(const std::filesystem::path& path);

Bytes ReadAllBytes(const std::filesystem::path& path);
std::string ReadAllText(const std::filesystem::path& path);
// As above, but an absent file gives nullopt; other failures still throw.
std::optional<Bytes> TryReadAllBytes(const std::filesystem::path& path);
std::optional<std::string> TryReadAllText(const std::filesystem::path& path);

// Creates or replaces the file; a crash part-way may leave a partial file (use WriteAtomic for state).
void WriteAllBytes(const std::filesystem::path& path, std::string_view data);
void WriteAllBytes(const std::filesystem::path& path, const Bytes& data);

// Writes "<path>.tmp", flushes it to the device and renames it over `path`, so the file is always either
// the old or the new content. The temporary file is removed when the write fails.
void WriteAtomic(const std::filesystem::path& path, std::string_view data);
void WriteAtomic(const std::filesystem::path& path, const Bytes& data);
// As WriteAtomic, and the file it replaces becomes `backup` (replacing that) by a rename, so at every
// instant a complete copy is under one of the two names and a failed write leaves both as they were.
void WriteAtomicKeepingBackup(const std::filesystem::path& path, const std::filesystem::path& backup,
                              const Bytes& data);

// Renames `from` to `to`, replacing `to` when it exists.
void Move(const std::filesystem::path& from, const std::filesystem::path& to);
// Copies a file, replacing `to` when it exists.
void Copy(const std::filesystem::path& from, const std::filesystem::path& to);
// Deletes a file; true when there was one to delete.
bool Delete(const std::filesystem::path& path);
void CreateDirectories(const std::filesystem::path& path);

// The first name "<path><suffix>-<n>" (n = 1, 2, ...) that no file has.
std::filesystem::path FirstFreeName(const std::filesystem::path& path, std::string_view suffix);
// Renames `path` to FirstFreeName(path, suffix) so that an earlier copy kept aside is never overwritten;
// answers the new name.
std::filesystem::path KeepAside(const std::filesystem::path& path, std::string_view suffix);

}  // namespace files
}  // namespace engine
