/*
 * Lets skin code be tested against a sort level without its real views. Build turns a level record
 * into bottles whose cubes, frame and cap only note the calls made on them. Bottles hands the code
 * under test pointers to those very objects, and the test then reads the outcome through Built.
 * ShippedSortLevel supplies a record from the level configs by its id.
 */
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/resources/ResourceStore.h"
#include "framework/configs/ConfigJson.h"
#include "game/Shop/Skins/SortSkinTargets.h"
#include "game/SortGame/Rules/LevelContentJson.h"

namespace Game::Shop::testing {

// Stand-ins for the sort mode's cube, frame and cap views that remember what they were last given.
struct RecordingCube final : ISkinnedSortCube {
  explicit RecordingCube(int colour) : colour(colour) {}
  int Id() const override { return colour; }
  // Each overload clears what the other one sets, so material and sprite tell which kind of skin
  // came last. The start value "untouched" keeps a cube never updated apart from one given a
  // material, whose sprite is empty.
  void UpdateView(std::shared_ptr<engine::Material> shown) override {
    material = shown;
    sprite.clear();
    ++updates;
  }
  void UpdateView(const std::string& shown) override {
    sprite = shown;
    material = nullptr;
    ++updates;
  }
  int colour;
  std::shared_ptr<engine::Material> material;
  std::string sprite = "untouched";
  int updates = 0;
};
struct RecordingFrame final : ISkinnedBottleFrame {
  void Rescale(int cubesCount) override { capacity = cubesCount; }
  void UpdateAdditionalSpriteView(float bottleFillRate) override { fillRate = bottleFillRate; }
  int capacity = -1;
  float fillRate = -1;
};
struct RecordingCap final : ISkinnedBottleCap {
  void UpdateView(const std::string& bottleSkin, const std::string& capSkin) override {
    shownFor = bottleSkin + " / " + capSkin;
  }
  std::string shownFor;
};

// A sort level record laid out as bottles: a glass's slots are its capacity, its colours (-1 empty) its
// cubes; the record's empty bottles are added with four slots.
class TestSortLevel final : public ISortSkinTargets {
 public:
  // Slots {2, 2, -1, -1} give a capacity of 4 and two cubes of colour 2. A second Build adds to
  // the bottles already there.
  void Build(const LevelContent& content) {
    auto add = [&](const std::vector<std::int32_t>& slots) {
      Bottle& bottle = bottles_.emplace_back();
      bottle.maxStackSize = static_cast<int>(slots.size());
      for (const std::int32_t colour : slots) {
        if (colour >= 0) bottle.cubes.emplace_back(colour);
      }
    };
    for (const Glass& glass : content.Glasses) add(glass.Colors);
    for (int i = 0; i < content.EmptyBottles; ++i) add({-1, -1, -1, -1});
  }
  std::optional<std::vector<SkinnedBottle>> Bottles() const override {
    // No value means the level is off screen, which differs from an empty list, a level without
    // bottles.
    if (!onScreen) return std::nullopt;
    std::vector<SkinnedBottle> bottles;
    for (const Bottle& bottle : bottles_) {
      SkinnedBottle& view = bottles.emplace_back();
      for (const RecordingCube& cube : bottle.cubes) view.cubes.push_back(const_cast<RecordingCube*>(&cube));
      view.maxStackSize = bottle.maxStackSize;
      view.frame = const_cast<RecordingFrame*>(&bottle.frame);
      view.cap = const_cast<RecordingCap*>(&bottle.cap);
    }
    return bottles;
  }

  struct Bottle {
    std::deque<RecordingCube> cubes;
    int maxStackSize = 0;
    RecordingFrame frame;
    RecordingCap cap;
  };
  const std::deque<Bottle>& Built() const { return bottles_; }
  bool onScreen = true;

 private:
  // A deque keeps its elements in place when more are added at the end, so pointers handed out by
  // Bottles survive a later Build.
  std::deque<Bottle> bottles_;
};

inline LevelContent ShippedSortLevel(const engine::ResourceStore& resources, const std::string& id) {
  for (const std::string& path : resources.List("Configs")) {
    if (path.rfind("Configs/SortLevels_", 0) != 0) continue;
    // Files are parsed in turn until the id is found, so the first match wins. Malformed JSON or a
    // block without "Levels" throws.
    for (const auto& block : nlohmann::json::parse(resources.LoadText(path))) {
      for (const auto& raw : block.at("Levels")) {
        auto level = Corvath::Configs::ReadJson<LevelContent>(raw);
        if (level.LevelId == id) return level;
      }
    }
  }
  throw std::runtime_error(id + " is not shipped");
}

}  // namespace Game::Shop::testing
