/*
 * Wraps POSIX and std::filesystem calls so that failures surface as FileError with the system's
 * code. Reads share ReadFile() and writes share WriteFile(). The atomic writers first complete a
 * temporary file beside the target through WriteTemporary(), then rename it into place with Move()
 * and sync the folder. Until that rename the target's old content is untouched.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

FileError::FileError(const std::string& message, std::error_code code)
    : std::runtime_error(message + ": " + code.message()), code_(code) {}

namespace files {
namespace {

namespace fs = std::filesystem;

// Must be called right after the failing call, before anything else can change errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

[[noreturn]] void Fail(std::string_view operation, const fs::path& path, std::error_code code) {
  throw FileError(std::string(operation) + " '" + path.string() + "'", code);
}

[[noreturn]] void Fail(std::string_view operation, const fs::path& from, const fs::path& to, std::error_code code) {
  throw FileError(std::string(operation) + " '" + from.string() + "' to '" + to.string() + "'", code);
}

// Owns a POSIX descriptor so every early exit closes it.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int Get() const { return fd_; }
  bool IsOpen() const { return fd_ >= 0; }
  // Closing can report a deferred write error, so writers close explicitly and check.
  std::error_code Close() {
    const int fd = fd_;
    // Cleared before closing so that the destructor does not close the same number again, which
    // might by then belong to another file.
    fd_ = -1;
    return ::close(fd) == 0 ? std::error_code{} : LastError();
  }

 private:
  int fd_;
};

// Buffer needs only insert() at its end, so one body serves both Bytes and std::string. An empty
// file gives an empty buffer, not nullopt.
template <class Buffer>
std::optional<Buffer> ReadFile(const fs::path& path, bool absentIsError) {
  Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.IsOpen()) {
    // Only ENOENT counts as absent; a file that exists but may not be opened still throws.
    if (errno == ENOENT && !absentIsError) return std::nullopt;
    Fail("Cannot open", path, LastError());
  }
  Buffer content;
  char chunk[64 * 1024];
  for (;;) {
    const ssize_t count = ::read(file.Get(), chunk, sizeof chunk);
    if (count == 0) break;
    if (count < 0) {
      // A signal interrupted the call before any data arrived, so the read is simply repeated.
      if (errno == EINTR) continue;
      Fail("Cannot read", path, LastError());
    }
    content.insert(content.end(), chunk, chunk + count);
  }
  return content;
}

// write() may accept only part of the data, so the loop drops what was taken and continues: of 100
// bytes with 60 accepted, the next call gets the last 40. Empty data makes no call at all.
void WriteAllTo(int fd, const fs::path& path, std::string_view data) {
  while (!data.empty()) {
    const ssize_t count = ::write(fd, data.data(), data.size());
    if (count < 0) {
      if (errno == EINTR) continue;
      Fail("Cannot write", path, LastError());
    }
    data.remove_prefix(static_cast<std::size_t>(count));
  }
}

void WriteFile(const fs::path& path, std::string_view data, bool sync) {
  Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (!file.IsOpen()) Fail("Cannot create", path, LastError());
  WriteAllTo(file.Get(), path, data);
  // Flushed while the descriptor is still open, and before any rename by the caller, so the new
  // name cannot reach the device ahead of its content.
  if (sync && ::fsync(file.Get()) != 0) Fail("Cannot flush", path, LastError());
  if (auto error = file.Close()) Fail("Cannot close", path, error);
}

// Makes a completed rename durable; best effort, as not every file system supports it.
void SyncDirectoryOf(const fs::path& path) {
  // A bare name such as "save.dat" has an empty parent path, which open() would reject; its folder
  // is the current one.
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.IsOpen()) ::fsync(directory.Get());
}

std::string_view View(const Bytes& data) {
  return {reinterpret_cast<const char*>(data.data()), data.size()};
}

// Writes "<path>.tmp" to the device; removed again when that fails.
fs::path WriteTemporary(const fs::path& path, std::string_view data) {
  fs::path temporary = path;
  // += appends to the file name, giving "save.dat.tmp"; / would make a child path. Staying in the
  // same folder keeps both names on one file system, which rename() requires.
  temporary += ".tmp";
  try {
    // A failed cleanup in the handler is ignored, so the caller gets the original error.
    WriteFile(temporary, data, true);
  } catch (...) {
    ::unlink(temporary.c_str());
    throw;
  }
  return temporary;
}

}  // namespace

// With the signal ignored, write() fails with EFBIG instead, which WriteAllTo() turns into a
// FileError. The setting applies to the whole process.
void ReportOversizedWrites() { ::signal(SIGXFSZ, SIG_IGN); }

bool Exists(const fs::path& path) {
  std::error_code error;
  // Looks at the link itself, so a symbolic link whose target is gone still counts as existing.
  return fs::exists(fs::symlink_status(path, error));
}

// Dereferencing is sound because absentIsError makes ReadFile() throw where it would otherwise
// give nullopt.
Bytes ReadAllBytes(const fs::path& path) { return *ReadFile<Bytes>(path, true); }
std::string ReadAllText(const fs::path& path) { return *ReadFile<std::string>(path, true); }
std::optional<Bytes> TryReadAllBytes(const fs::path& path) { return ReadFile<Bytes>(path, false); }
std::optional<std::string> TryReadAllText(const fs::path& path) { return ReadFile<std::string>(path, false); }

void WriteAllBytes(const fs::path& path, std::string_view data) { WriteFile(path, data, false); }
void WriteAllBytes(const fs::path& path, const Bytes& data) { WriteAllBytes(path, View(data)); }

void WriteAtomic(const fs::path& path, std::string_view data) {
  const fs::path temporary = WriteTemporary(path, data);
  try {
    Move(temporary, path);
  } catch (...) {
    ::unlink(temporary.c_str());
    throw;
  }
  SyncDirectoryOf(path);
}

void WriteAtomic(const fs::path& path, const Bytes& data) { WriteAtomic(path, View(data)); }

void WriteAtomicKeepingBackup(const fs::path& path, const fs::path& backup, const Bytes& data) {
  // Completed before either name is touched, so a full disk fails here with both files unchanged.
  const fs::path temporary = WriteTemporary(path, View(data));
  const bool backedUp = Exists(path);
  try {
    if (backedUp) Move(path, backup);
    Move(temporary, path);
  } catch (...) {
    ::unlink(temporary.c_str());
    // path is missing only when the first rename worked and the second did not; the old content is
    // then moved back. If the first rename failed, path is still there and stays.
    if (backedUp && !Exists(path)) Move(backup, path);
    throw;
  }
  SyncDirectoryOf(path);
}

void Move(const fs::path& from, const fs::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) Fail("Cannot move", from, to, LastError());
}

void Copy(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
  if (error) Fail("Cannot copy", from, to, error);
}

bool Delete(const fs::path& path) {
  if (::unlink(path.c_str()) == 0) return true;
  // ENOENT is an answer here, not an error, so deleting twice gives true and then false.
  if (errno == ENOENT) return false;
  Fail("Cannot delete", path, LastError());
}

void CreateDirectories(const fs::path& path) {
  std::error_code error;
  // A folder that already exists is not an error, so repeated calls are harmless.
  fs::create_directories(path, error);
  if (error) Fail("Cannot create folder", path, error);
}

fs::path FirstFreeName(const fs::path& path, std::string_view suffix) {
  for (int n = 1;; ++n) {
    fs::path candidate = path;
    candidate += std::string(suffix) + "-" + std::to_string(n);
    if (!Exists(candidate)) return candidate;
  }
}

fs::path KeepAside(const fs::path& path, std::string_view suffix) {
  fs::path kept = FirstFreeName(path, suffix);
  Move(path, kept);
  return kept;
}

}  // namespace files
}  // namespace engine
