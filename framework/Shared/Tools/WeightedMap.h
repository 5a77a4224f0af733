/*
 * Draws items at random by weight. The pairs are kept in insertion order, and each change to them
 * rebuilds a parallel list of half-open ranges laid end to end from 0. Get draws a number below
 * the total, and Pick finds the range that holds it. The random source is borrowed and must
 * outlive the map.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Random.h"
#include "framework/Shared/Tools/IProbabilityMap.h"

namespace Corvath::Tools {

// Items drawn with chances proportional to their integer weights.
template <class T>
class WeightedMap final : public IProbabilityMap<T> {
 public:
  explicit WeightedMap(engine::Random& random) : random_(&random) {}

  void Add(const T& item, int weight) override {
    tuples_.emplace_back(item, weight);
    Recalculate();
  }
  void Add(const T& item) override { Add(item, 1); }

  // The last pair of the item goes.
  void Remove(const T& item) override {
    const auto last = std::find_if(tuples_.rbegin(), tuples_.rend(), [&](const auto& pair) { return pair.first == item; });
    if (last == tuples_.rend()) return;
    // A reverse iterator's base() is one element further on, so stepping once first makes it point
    // at the found pair.
    tuples_.erase(std::next(last).base());
    Recalculate();
  }

  void Clear() override {
    tuples_.clear();
    Recalculate();
  }

  // The result is a separate map with copied items and weights, but it draws from the same random
  // source, which must outlive it too.
  std::unique_ptr<IProbabilityMap<T>> Where(const std::function<bool(const T&)>& predicate) const override {
    auto filtered = std::make_unique<WeightedMap<T>>(*random_);
    for (const auto& [item, weight] : tuples_) {
      if (predicate(item)) filtered->Add(item, weight);
    }
    return filtered;
  }

  // T{} when the map is empty (or every weight is zero).
  T Get() override { return Pick(random_->Range(0, ceil_)); }

  // The item whose weight range holds the draw.
  T Pick(int draw) const {
    // Relies on `ranges_` matching `tuples_` index by index. A draw outside 0 to the ceiling less
    // one matches nothing and gives T{}.
    for (std::size_t i = 0; i < tuples_.size(); ++i) {
      if (draw >= ranges_[i].first && draw < ranges_[i].second) return tuples_[i].first;
    }
    return T{};
  }

  const std::vector<std::pair<T, int>>& GetTuples() const { return tuples_; }
  int Ceil() const { return ceil_; }

  std::string ToString() const {
    std::ostringstream text;
    text << "WeightedMap :tuples=[";
    for (std::size_t i = 0; i < tuples_.size(); ++i) text << (i ? ", " : "") << "(" << tuples_[i].first << ", " << tuples_[i].second << ")";
    text << "]";
    return text.str();
  }

 private:
  // Weights 3, 0, 1 become [0,3), [3,3), [3,4) with ceiling 4. Call it after any change to
  // `tuples_`; the sum of the weights must fit in an int.
  void Recalculate() {
    ranges_.clear();
    int from = 0;
    for (const auto& [item, weight] : tuples_) {
      // A negative weight counts as 0 here and gets an empty range, though GetTuples still shows
      // it as given.
      const int to = from + std::max(weight, 0);
      ranges_.emplace_back(from, to);
      from = to;
    }
    ceil_ = from;
  }

  engine::Random* random_;
  std::vector<std::pair<T, int>> tuples_;
  std::vector<std::pair<int, int>> ranges_;
  int ceil_ = 0;
};

}  // namespace Corvath::Tools
