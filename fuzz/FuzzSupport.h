#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "engine/io/Files.h"

// What every fuzz target needs around its reader. Linked into each target, which also gets the set-up
// every one shares: the engine log kept off the console (readers log each input they refuse, which would
// drown the fuzzer's own output and slow it down).
namespace fuzzing {

inline std::span<const std::uint8_t> AsBytes(const std::uint8_t* data, std::size_t size) { return {data, size}; }
inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// `name` in this process's scratch folder, holding `data`. The folder is emptied first, so what a reader
// keeps aside from one input ("*.corrupt-1") does not pile up over the run.
std::filesystem::path ScratchFile(std::string_view name, std::span<const std::uint8_t> data);

}  // namespace fuzzing
