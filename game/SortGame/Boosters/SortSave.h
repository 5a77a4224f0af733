#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

#include "framework/saves/ISaveComponent.h"
#include "framework/saves/SaveComponentTable.h"
#include "framework/saves/SaveDocument.h"
#include "game/SortGame/Rules/LevelContent.h"

namespace Game {

// The states of a "SortSave", oldest first. A state in a list is shared and never changed, so records that
// hold the same states (one being written on the pool while the next is made) share them instead of copying.
class SortStates {
 public:
  using State = std::shared_ptr<const LevelContent>;

  class const_iterator {
   public:
    using value_type = LevelContent;
    using difference_type = std::ptrdiff_t;
    using reference = const LevelContent&;
    using pointer = const LevelContent*;
    using iterator_category = std::forward_iterator_tag;

    const_iterator() = default;
    explicit const_iterator(std::vector<State>::const_iterator at) : at_(at) {}
    reference operator*() const { return **at_; }
    pointer operator->() const { return at_->get(); }
    const_iterator& operator++() {
      ++at_;
      return *this;
    }
    const_iterator operator++(int) { return const_iterator(at_++); }
    bool operator==(const const_iterator&) const = default;

   private:
    std::vector<State>::const_iterator at_;
  };

  std::size_t size() const { return states_.size(); }
  bool empty() const { return states_.empty(); }
  const LevelContent& operator[](std::size_t index) const { return *states_[index]; }
  const LevelContent& front() const { return *states_.front(); }
  const LevelContent& back() const { return *states_.back(); }
  const_iterator begin() const { return const_iterator(states_.begin()); }
  const_iterator end() const { return const_iterator(states_.end()); }

  void push_back(State state) { states_.push_back(std::move(state)); }
  void push_back(LevelContent state) { states_.push_back(std::make_shared<const LevelContent>(std::move(state))); }
  void reserve(std::size_t count) { states_.reserve(count); }
  void clear() { states_.clear(); }
  // The shared states themselves.
  const std::vector<State>& Shared() const { return states_; }

 private:
  std::vector<State> states_;
};

// "SortSave": the state history of the plain sort level being played, oldest first, each state in the
// level JSON form.
struct SortSave : Corvath::Saves::ISaveComponent {
  SortStates LevelStates;
};
void to_json(Corvath::Saves::Json& json, const SortSave& save);
void from_json(const Corvath::Saves::Json& json, SortSave& save);

}  // namespace Game

CORVATH_SAVE_COMPONENT(Game::SortSave, "SortSave");
