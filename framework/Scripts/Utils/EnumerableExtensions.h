/*
 * Picks random elements, shuffles, joins text and finds a maximum over standard ranges. Ranges
 * with random access are indexed in place and hand back a reference into the caller's list, which
 * must outlive it. Other ranges are copied by ToVector, so their pick comes back by value.
 */
#pragma once

#include <functional>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Random.h"

namespace Corvath::Utils {

// Random picks and small helpers over sequences. Picks draw once from the engine's shared generator.
struct EnumerableExtensions {
  template <std::ranges::random_access_range List>
    requires std::ranges::sized_range<List>
  static const std::ranges::range_value_t<List>& RandomElement(const List& list, engine::Random& random) {
    const auto count = static_cast<int>(std::ranges::size(list));
    // This has to precede the draw, since an empty list has no valid index to return.
    if (count == 0) throw std::logic_error("The source sequence is empty.");
    // The upper bound is exclusive: three elements give index 0, 1 or 2.
    return list[static_cast<std::size_t>(random.Range(0, count))];
  }

  template <std::ranges::random_access_range List>
    requires std::ranges::sized_range<List>
  static const std::ranges::range_value_t<List>& RandomElement(const List& list) {
    return RandomElement(list, engine::Random::Shared());
  }

  // Any other sequence is copied into a list first.
  template <std::ranges::input_range Sequence>
    requires(!std::ranges::random_access_range<Sequence>)
  static std::ranges::range_value_t<Sequence> RandomElement(Sequence&& sequence) {
    // The vector is a temporary, so the chosen element is copied out before it dies; returning a
    // reference here would dangle.
    return RandomElement(ToVector(std::forward<Sequence>(sequence)));
  }

  // A shuffled copy (Fisher-Yates from the front); the input keeps its order.
  template <std::ranges::input_range Sequence>
  static std::vector<std::ranges::range_value_t<Sequence>> Shuffle(Sequence&& sequence) {
    auto list = ToVector(std::forward<Sequence>(sequence));
    const auto count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
      using std::swap;
      // The draw starts at i, so an element may stay where it is and the places already filled are
      // not touched again. With four elements and i = 2, the partner is index 2 or 3.
      swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(engine::Random::Shared().Range(i, count))]);
    }
    return list;
  }

  template <std::ranges::input_range Sequence, class Converter>
  static std::string AsString(const Sequence& sequence, Converter&& converter) {
    std::string text;
    for (const auto& element : sequence) {
      if (!text.empty()) text += ", ";
      text += std::invoke(converter, element);
    }
    return text;
  }

  // The first element with the greatest projected value.
  template <std::ranges::forward_range List, class Projection>
  static const std::ranges::range_value_t<List>& MaxBy(const List& list, Projection&& projection) {
    auto best = std::ranges::begin(list);
    // Dereferencing the end iterator is undefined, so the empty case must leave before the first
    // projection.
    if (best == std::ranges::end(list)) throw std::logic_error("Empty list");
    int bestValue = std::invoke(projection, *best);
    for (auto it = std::next(best); it != std::ranges::end(list); ++it) {
      const int value = std::invoke(projection, *it);
      // The strict comparison keeps the earlier of two equals: for projected values 1, 3, 3 the
      // second element wins.
      if (value > bestValue) {
        best = it;
        bestValue = value;
      }
    }
    return *best;
  }

 private:
  template <std::ranges::input_range Sequence>
  static std::vector<std::ranges::range_value_t<Sequence>> ToVector(Sequence&& sequence) {
    std::vector<std::ranges::range_value_t<Sequence>> list;
    for (auto&& element : sequence) list.push_back(element);
    return list;
  }
};

}  // namespace Corvath::Utils
