/*
 * Holds configuration texts in a list and answers lookups by key or key prefix. LoadFolder reads a
 * folder's JSON files and passes them to Add, which refuses twins. Texts are stored as they came,
 * and line break markers are replaced on reading. GetMultiConfigOf joins the matches of
 * EntriesWithPrefix, so table order decides the order of the joined elements.
 */
#include "tools/levelgen/ConfigTextTable.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "engine/core/Text.h"
#include "tools/levelgen/ContentJson.h"

namespace levelgen {

namespace {

// std::tolower needs a value in the unsigned char range; a negative plain char would be undefined
// behaviour.
std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

std::string ReadValue(const std::string& text) {
  // A line break in a default text is written as this marker.
  static constexpr std::string_view kMarker = "<NEWLINE>";
  std::string value = text;
  // The search resumes 2 characters further on, just past the inserted line break.
  for (auto at = value.find(kMarker); at != std::string::npos; at = value.find(kMarker, at + 2)) {
    value.replace(at, kMarker.size(), "\r\n");
  }
  return value;
}

}  // namespace

ConfigTextTable ConfigTextTable::LoadFolder(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& item : std::filesystem::directory_iterator(folder)) {
    if (item.is_regular_file() && item.path().extension() == ".json") {
      files.push_back(item.path());
    }
  }
  // directory_iterator promises no order, so sorting makes the table order repeatable. The
  // comparison is case-sensitive: "B.json" comes before "a.json".
  std::sort(files.begin(), files.end(),
            [](const auto& a, const auto& b) { return a.filename().string() < b.filename().string(); });
  ConfigTextTable table;
  for (const auto& file : files) {
    std::ifstream input(file, std::ios::binary);
    std::ostringstream text;
    text << input.rdbuf();
    table.Add(file.stem().string(), text.str());
  }
  return table;
}

void ConfigTextTable::Add(std::string key, std::string text) {
  auto lower = Lower(key);
  if (std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) { return entry.lowerName == lower; })) {
    throw ContentError("two default texts for the key \"" + key + "\"");
  }
  entries_.push_back({std::move(key), std::move(lower), std::move(text)});
}

std::optional<std::string> ConfigTextTable::GetConfigOf(std::string_view key) const {
  const auto lower = Lower(key);
  for (const auto& entry : entries_) {
    if (entry.lowerName == lower) {
      return ReadValue(entry.text);
    }
  }
  return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> ConfigTextTable::EntriesWithPrefix(std::string_view prefix) const {
  const auto lower = Lower(prefix);
  std::vector<std::pair<std::string, std::string>> matches;
  for (const auto& entry : entries_) {
    // A name shorter than the prefix compares unequal, and an empty prefix matches all entries.
    if (entry.lowerName.compare(0, lower.size(), lower) == 0) {
      matches.emplace_back(entry.name, ReadValue(entry.text));
    }
  }
  return matches;
}

std::string ConfigTextTable::GetMultiConfigOf(std::string_view prefix) const {
  std::string joined;
  for (const auto& [name, text] : EntriesWithPrefix(prefix)) {
    const auto trimmed = engine::Trim(text);
    if (trimmed.empty()) {
      continue;
    }
    if (trimmed.size() < 2) {
      throw ContentError("the value of \"" + name + "\" is too short to be a JSON array");
    }
    // "[1, 2]" adds "1, 2" and then a comma. The last comma is taken off after the loop, and with
    // no match the result is "[]".
    joined.append(trimmed.substr(1, trimmed.size() - 2));
    joined.push_back(',');
  }
  if (!joined.empty()) {
    joined.pop_back();
  }
  return "[" + joined + "]";
}

}  // namespace levelgen
