/*
 * Keeps pairs in a vector for their order and a map from key to position for lookup; positions
 * stay valid because no pair is removed.
 */
#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Corvath::Configs {

using ConfigPair = std::pair<std::string, std::string>;

// Key -> text in insertion order; a replaced value keeps its key's place.
class ConfigTable {
 public:
  void Put(std::string key, std::string value) {
    if (const auto found = index_.find(key); found != index_.end()) {
      pairs_[found->second].second = std::move(value);
      return;
    }
    index_.emplace(key, pairs_.size());
    pairs_.emplace_back(std::move(key), std::move(value));
  }
  // Null when the key is absent. The pointer lasts only until the next Put, which may move the
  // pairs.
  const std::string* Find(const std::string& key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : &pairs_[found->second].second;
  }
  const std::vector<ConfigPair>& Pairs() const { return pairs_; }

 private:
  std::vector<ConfigPair> pairs_;
  std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace Corvath::Configs
