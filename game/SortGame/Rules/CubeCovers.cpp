/*
 * Keeps one covered flag per cube, in step with the field's bottles. CoverForLevel lays the flags
 * afresh, Fit appends bottles the field has gained, and OnPour must follow each pour so that the
 * flag lists stay as long as the cube stacks.
 */
#include "game/SortGame/Rules/CubeCovers.h"

#include <algorithm>

namespace Game {

CubeCovers::CubeCovers(const SortField& field) { Fit(field); }

void CubeCovers::CoverForLevel(const SortField& field, const LevelContent& level) {
  hidden_.clear();
  // Fit only adds bottles beyond those already listed, so the list must be empty here for every
  // length to be rebuilt.
  Fit(field);
  if (!level.IsHidden()) return;
  for (std::vector<bool>& bottle : hidden_) {
    std::fill(bottle.begin(), bottle.end(), true);
    UncoverTop(bottle);
  }
}

void CubeCovers::Fit(const SortField& field) {
  for (std::size_t i = hidden_.size(); i < field.Bottles().size(); ++i) {
    hidden_.emplace_back(static_cast<std::size_t>(field.Bottles()[i].CubeCount()), false);
  }
}

void CubeCovers::OnPour(int from, int to, int cubes) {
  std::vector<bool>& source = hidden_.at(static_cast<std::size_t>(from));
  std::vector<bool>& target = hidden_.at(static_cast<std::size_t>(to));
  // Pouring two cubes out of {true, true, true, false} leaves {true, false}.
  for (int i = 0; i < cubes && !source.empty(); ++i) {
    source.pop_back();
    UncoverTop(source);
    UncoverTop(target);
    target.push_back(false);
  }
}

void CubeCovers::OnBottleCompleted(int bottle) {
  std::vector<bool>& cubes = hidden_.at(static_cast<std::size_t>(bottle));
  std::fill(cubes.begin(), cubes.end(), false);
}

int CubeCovers::CoveredCount() const {
  int covered = 0;
  for (const std::vector<bool>& bottle : hidden_) covered += static_cast<int>(std::count(bottle.begin(), bottle.end(), true));
  return covered;
}

void CubeCovers::UncoverTop(std::vector<bool>& bottle) {
  if (!bottle.empty()) bottle.back() = false;
}

}  // namespace Game
