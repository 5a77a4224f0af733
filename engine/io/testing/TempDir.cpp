/*
 * Gives each test a folder of its own and removes it afterwards. The constructor claims a new
 * folder through CreateUniqueFolder(), Write() fills it, and the destructor deletes the whole
 * tree.
 */
#include "engine/io/testing/TempDir.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <stdexcept>
#include <string>

namespace engine::testing {
namespace {

namespace fs = std::filesystem;

fs::path CreateUniqueFolder() {
  // Shared by all instances and atomic, so folders made at the same time in one process get
  // different numbers; the process id separates parallel processes.
  static std::atomic<int> counter{0};
  const fs::path base = fs::temp_directory_path();
  for (int attempt = 0; attempt < 1000; ++attempt) {
    fs::path candidate =
        base / ("mordane-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1)));
    // False means the name exists, perhaps left by an earlier process with the same id, so the
    // next number is tried. Other failures throw at once.
    if (fs::create_directory(candidate)) return candidate;
  }
  throw std::runtime_error("cannot create a temporary folder under " + base.string());
}

}  // namespace

TempDir::TempDir() : path_(CreateUniqueFolder()) {}

TempDir::~TempDir() {
  std::error_code ignored;
  // The error_code overload reports failure without throwing, as a destructor must not let an
  // exception out.
  fs::remove_all(path_, ignored);
}

fs::path TempDir::Write(std::string_view relative, std::string_view content) const {
  const fs::path file = path_ / relative;
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  // A failed open also leaves the stream in a failed state, so this covers it too.
  if (!out) throw std::runtime_error("cannot write " + file.string());
  return file;
}

}  // namespace engine::testing
