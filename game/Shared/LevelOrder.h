#pragma once

#include <string>
#include <utility>

namespace Game {

// Which level id a level number plays, and whether it is one of the tutorial levels.
class LevelOrder {
 public:
  LevelOrder(std::string levelId, bool isTutorial) : levelId_(std::move(levelId)), isTutorial_(isTutorial) {}

  const std::string& LevelId() const { return levelId_; }
  bool IsTutorial() const { return isTutorial_; }

 private:
  std::string levelId_;
  bool isTutorial_;
};

}  // namespace Game
