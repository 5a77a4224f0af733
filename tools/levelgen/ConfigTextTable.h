#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace levelgen {

// The default configuration texts as the game's configuration fetcher holds them: one text per key, in
// the order the resource store lists its "Configs/" assets, keys compared ignoring case, and a prefix
// read as one JSON array joined from every key that starts with it.
class ConfigTextTable {
 public:
  // Every "*.json" file of the folder, by file name order; the key is the file's stem.
  static ConfigTextTable LoadFolder(const std::filesystem::path& folder);

  // Throws ContentError for a key that is already held (two assets of one name).
  void Add(std::string key, std::string text);

  std::optional<std::string> GetConfigOf(std::string_view key) const;
  // Blank values are skipped; each value is trimmed and loses its first and last character; the rest
  // is joined by commas inside one pair of brackets. Throws ContentError for a value too short to
  // hold brackets.
  std::string GetMultiConfigOf(std::string_view prefix) const;
  // The keys (as written) that start with the prefix, in table order, with their texts.
  std::vector<std::pair<std::string, std::string>> EntriesWithPrefix(std::string_view prefix) const;

  std::size_t Size() const { return entries_.size(); }

 private:
  struct Entry {
    std::string name;
    std::string lowerName;
    std::string text;
  };
  std::vector<Entry> entries_;
};

}  // namespace levelgen
