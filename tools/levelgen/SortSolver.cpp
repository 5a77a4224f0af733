/*
 * Finds the pours that solve a sort field by a weighted best-first search over states whose
 * bottles are kept in sorted order. Solve takes an entry with the lowest f from the open list,
 * pours to make its children and enters them in a store that gives each distinct state one id, a
 * parent and a depth. LowerBound orders the work and cuts lines that cannot end within maxLength.
 * Sorting loses the bottle positions, so the finished parent chain is replayed from the start
 * field to turn each step back into bottle indices. Store and open list live inside one Solve
 * call; a solver keeps nothing but its options.
 */
#include "tools/levelgen/SortSolver.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace levelgen {

namespace {

// Far above any possible number of bottles, so `bottoms - kNoBound` is negative and the colour's
// term in LowerBound becomes 0.
constexpr int kNoBound = 1 << 20;

// For each colour, how many bottles it fills when solved, or kNoBound when that is not fixed (mixed
// capacities or counts that do not fill whole bottles) and the bottom-colour term must stay out.
std::vector<int> BottlesPerColour(const SortState& start) {
  std::vector<int> perColour(SortState::kMaxColours, kNoBound);
  const auto& bottles = start.Bottles();
  if (bottles.empty()) {
    return perColour;
  }
  const int capacity = SortState::Capacity(bottles.front());
  const bool uniform =
      std::all_of(bottles.begin(), bottles.end(), [&](std::uint32_t b) { return SortState::Capacity(b) == capacity; });
  if (!uniform) {
    return perColour;
  }
  const auto counts = start.ColourCounts();
  for (std::size_t c = 0; c < counts.size(); ++c) {
    // With capacity 4, 8 cubes of a colour give 2 bottles; 6 cubes leave the entry at kNoBound. A
    // colour with no cubes gets 0, which is harmless as it has no bottoms either.
    if (counts[c] % capacity == 0) {
      perColour[c] = counts[c] / capacity;
    }
  }
  return perColour;
}

// Insertion sort: a pour changes just two words of a sorted state, so few words have to move. The
// order must be the one SortState::Canonical gives, ascending by word, or equal states would no
// longer match.
void SortSmall(std::uint32_t* words, int n) {
  for (int i = 1; i < n; ++i) {
    const std::uint32_t value = words[i];
    int j = i - 1;
    while (j >= 0 && words[j] > value) {
      words[j + 1] = words[j];
      --j;
    }
    words[j + 1] = value;
  }
}

std::uint64_t Hash(const std::uint32_t* words, int n) {
  std::uint64_t h = 0x9E3779B97F4A7C15ULL;
  for (int i = 0; i < n; ++i) {
    h ^= words[i];
    h *= 0xFF51AFD7ED558CCDULL;
    h ^= h >> 29;
  }
  return h;
}

// The states met so far, stored flat, with an open-addressing index over their canonical words.
class StateStore {
 public:
  // The slot count must stay a power of two, because Insert and Grow use size - 1 as a bit mask.
  // -1 marks a free slot; other values are state ids.
  explicit StateStore(int width) : width_(width), slots_(1U << 16, -1) {}

  int Size() const { return static_cast<int>(parents_.size()); }
  const std::uint32_t* Words(int id) const {
    return &words_[static_cast<std::size_t>(id) * static_cast<std::size_t>(width_)];
  }
  int Parent(int id) const { return parents_[static_cast<std::size_t>(id)]; }
  int Depth(int id) const { return depths_[static_cast<std::size_t>(id)]; }
  void SetPath(int id, int parent, int depth) {
    parents_[static_cast<std::size_t>(id)] = parent;
    depths_[static_cast<std::size_t>(id)] = static_cast<std::uint16_t>(depth);
  }

  // Returns the id and whether the state is new.
  std::pair<int, bool> Insert(const std::uint32_t* words, int parent, int depth) {
    // Growing at half load keeps free slots in the table, which is what ends the probing loop
    // below.
    if (static_cast<std::size_t>(Size()) * 2 >= slots_.size()) {
      Grow();
    }
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = Hash(words, width_) & mask;; slot = (slot + 1) & mask) {
      const int id = slots_[slot];
      if (id < 0) {
        const int added = Size();
        words_.insert(words_.end(), words, words + width_);
        parents_.push_back(parent);
        depths_.push_back(static_cast<std::uint16_t>(depth));
        slots_[slot] = added;
        return {added, true};
      }
      // Equal hashes are not enough; the words themselves decide. For a known state the stored
      // parent and depth stay untouched, and the caller chooses whether to call SetPath.
      if (std::equal(words, words + width_, Words(id))) {
        return {id, false};
      }
    }
  }

 private:
  void Grow() {
    std::vector<int> bigger(slots_.size() * 2, -1);
    const std::size_t mask = bigger.size() - 1;
    // Ids and stored words stay as they are; just the index is rebuilt. The states are known to be
    // distinct, so a free slot is enough and no words are compared.
    for (int id = 0; id < Size(); ++id) {
      std::size_t slot = Hash(Words(id), width_) & mask;
      while (bigger[slot] >= 0) {
        slot = (slot + 1) & mask;
      }
      bigger[slot] = id;
    }
    slots_.swap(bigger);
  }

  int width_;
  std::vector<std::uint32_t> words_;
  std::vector<int> parents_;
  std::vector<std::uint16_t> depths_;
  std::vector<int> slots_;
};

// Open list with one bucket per f value; the newest entry of the lowest bucket comes out first, which
// runs depth-first among equals and reaches a solution soonest.
class BucketQueue {
 public:
  void Push(int f, int id) {
    if (static_cast<std::size_t>(f) >= buckets_.size()) {
      buckets_.resize(static_cast<std::size_t>(f) + 1);
    }
    buckets_[static_cast<std::size_t>(f)].push_back(id);
    // A push below the current lowest bucket moves the mark back. Pop moves it forward, so no
    // filled bucket lies below it.
    lowest_ = std::min(lowest_, f);
    ++size_;
  }
  bool Empty() const { return size_ == 0; }
  std::pair<int, int> Pop() {
    // Needs a non-empty queue: the scan has no end check and relies on some bucket at or above
    // lowest_ holding an entry.
    while (buckets_[static_cast<std::size_t>(lowest_)].empty()) {
      ++lowest_;
    }
    auto& bucket = buckets_[static_cast<std::size_t>(lowest_)];
    const int id = bucket.back();
    bucket.pop_back();
    --size_;
    return {lowest_, id};
  }

 private:
  std::vector<std::vector<int>> buckets_;
  int lowest_ = 0;
  std::size_t size_ = 0;
};

// The pour from canonical state `from` that leads to canonical state `to`, found on the real field.
SortMove FindMove(const SortState& field, const std::vector<std::uint32_t>& to) {
  for (int from = 0; from < field.BottleCount(); ++from) {
    for (int target = 0; target < field.BottleCount(); ++target) {
      if (!field.CanPour(from, target)) {
        continue;
      }
      // Pours on a copy and compares sorted forms, as `to` carries no bottle positions. When
      // several pours lead to the same state, the first in index order is taken.
      SortState next = field;
      next.Pour(from, target);
      if (next.Canonical() == to) {
        return {from, target};
      }
    }
  }
  return {-1, -1};
}

}  // namespace

// For two bottles [aabb] and an empty one, capacity 4: one boundary in each bottle makes 2, and
// colour a lies at two bottoms but fills one bottle, which adds 1. The bound is 3, and three pours
// do solve it: both bb runs into the empty bottle, then aa onto aa.
int SortSolver::LowerBound(const std::uint32_t* bottles, int n, const std::vector<int>& bottlesPerColour) {
  int boundaries = 0;
  std::array<int, SortState::kMaxColours + 1> bottoms{};
  for (int b = 0; b < n; ++b) {
    const auto bottle = bottles[b];
    const int count = SortState::Count(bottle);
    if (count == 0) {
      continue;
    }
    ++bottoms[static_cast<std::size_t>(SortState::Slot(bottle, 0))];
    for (int i = 1; i < count; ++i) {
      boundaries += SortState::Slot(bottle, i) != SortState::Slot(bottle, i - 1) ? 1 : 0;
    }
  }
  int extraBottoms = 0;
  for (std::size_t c = 0; c < bottlesPerColour.size(); ++c) {
    // `bottoms` is indexed by slot value, which is colour id + 1, while bottlesPerColour is
    // indexed by the id itself.
    extraBottoms += std::max(0, bottoms[c + 1] - bottlesPerColour[c]);
  }
  return boundaries + extraBottoms;
}

SortSolution SortSolver::Solve(const SortState& start) const {
  SortSolution solution;
  const int n = start.BottleCount();
  const auto perColour = BottlesPerColour(start);
  const int weight = std::max(0, options_.heuristicWeight);

  StateStore store(n);
  BucketQueue open;
  const auto first = start.Canonical();
  store.Insert(first.data(), -1, 0);
  open.Push(weight * LowerBound(first.data(), n, perColour), 0);

  std::array<std::uint32_t, SortState::kMaxBottles> child{};
  int goal = -1;
  while (!open.Empty() && goal < 0) {
    const auto [f, id] = open.Pop();
    const int depth = store.Depth(id);
    std::array<std::uint32_t, SortState::kMaxBottles> current{};
    // Copied out because Insert below may reallocate the stored words, which would leave a pointer
    // into them dangling.
    std::copy(store.Words(id), store.Words(id) + n, current.begin());
    if (f != depth + weight * LowerBound(current.data(), n, perColour)) {
      continue;  // a stale entry: the state was reached again by a shorter line
    }
    // The goal is tested when a state is taken out, not when it is made. With weight 1 or 0 a
    // shorter line could still be waiting in the open list at the time a solved child is made.
    if (std::all_of(current.begin(), current.begin() + n,
                    [](std::uint32_t b) { return SortState::IsEmpty(b) || SortState::IsComplete(b); })) {
      goal = id;
      break;
    }
    for (int from = 0; from < n; ++from) {
      const auto source = current[static_cast<std::size_t>(from)];
      // Sorted order puts equal bottles side by side, so comparing with the neighbour finds
      // duplicates. A second equal source would give the same children.
      const bool sameAsPrevious = from > 0 && source == current[static_cast<std::size_t>(from - 1)];
      if (SortState::IsEmpty(source) || SortState::IsComplete(source) || sameAsPrevious) {
        continue;
      }
      for (int to = 0; to < n; ++to) {
        const auto target = current[static_cast<std::size_t>(to)];
        // An equal bottle just before this one has already been tried as the target, unless it is
        // the source itself, which the loop skips.
        const bool twin = to > 0 && to - 1 != from && target == current[static_cast<std::size_t>(to - 1)];
        if (to == from || twin || !SortState::CanTake(target, source)) {
          continue;
        }
        if (SortState::IsEmpty(target) && SortState::IsSingleColour(source)) {
          continue;  // a whole bottle poured into an empty one
        }
        std::copy(current.begin(), current.begin() + n, child.begin());
        const int amount = SortState::PourCount(source, target);
        SortState::PourWords(child[static_cast<std::size_t>(from)], child[static_cast<std::size_t>(to)], amount);
        SortSmall(child.data(), n);
        const int childDepth = depth + 1;
        const int bound = LowerBound(child.data(), n, perColour);
        // The cut uses the plain bound, not the weighted one; a weighted bound could throw away
        // lines that fit within maxLength.
        if (childDepth + bound > options_.maxLength) {
          continue;
        }
        const auto [childId, added] = store.Insert(child.data(), id, childDepth);
        if (!added) {
          if (store.Depth(childId) <= childDepth) {
            continue;
          }
          // A shorter way to a known state: relink it and queue it again. The old entry stays in
          // its bucket and is dropped by the f comparison when it comes out.
          store.SetPath(childId, id, childDepth);
        }
        open.Push(childDepth + weight * bound, childId);
      }
    }
    // Checked after all children of a state are stored, so the count can pass maxStates by one
    // state's children.
    if (static_cast<std::size_t>(store.Size()) > options_.maxStates) {
      solution.outcome = SolveOutcome::OutOfBudget;
      solution.statesSeen = static_cast<std::size_t>(store.Size());
      return solution;
    }
  }
  solution.statesSeen = static_cast<std::size_t>(store.Size());
  // The open list ran dry, so no solution exists within maxLength; a larger limit may still give
  // one.
  if (goal < 0) {
    solution.outcome = SolveOutcome::Unsolvable;
    return solution;
  }

  std::vector<int> line;
  // The start has parent -1 and depth 0, so it can't be relinked and the walk ends there.
  for (int id = goal; id >= 0; id = store.Parent(id)) {
    line.push_back(id);
  }
  std::reverse(line.begin(), line.end());
  SortState field = start;
  for (std::size_t step = 1; step < line.size(); ++step) {
    const std::uint32_t* words = store.Words(line[step]);
    // `field` and the stored state hold the same bottles in a different order, so the pour that
    // made the next state can be found on the field too.
    const auto move = FindMove(field, {words, words + n});
    field.Pour(move.from, move.to);
    solution.moves.push_back(move);
  }
  solution.outcome = SolveOutcome::Solved;
  solution.shortest = weight <= 1;
  return solution;
}

}  // namespace levelgen
