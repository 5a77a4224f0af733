#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/world/Material.h"
#include "engine/world/MaterialStore.h"

namespace Game::Shop {

// One cube's look taken from a skin: the shared material when the skin has materials, else the sprite.
struct CubeSkinLook {
  std::shared_ptr<engine::Material> material;
  std::string sprite;
};

// Reads looks out of a skin's arrays. Level ids and skins are remote input, so an id the arrays do not
// reach gives no look rather than a read past them.
class CubeSkinLooks {
 public:
  // How many ids the skin can show: its materials' when it has any, else its sprites'.
  static int Count(const std::vector<std::string>& materials, const std::vector<std::string>& sprites);
  // Null for an id the skin cannot show.
  static std::optional<CubeSkinLook> For(const std::vector<std::string>& materials,
                                         const std::vector<std::string>& sprites, int id,
                                         engine::MaterialStore& store);
};

// Warnings of one applier, each written once, so that a level or skin that does not match is reported
// without a line for every cube and every re-skin.
class SkinWarnings {
 public:
  explicit SkinWarnings(std::string applier) : applier_(std::move(applier)) {}
  void Report(const std::string& problem);

 private:
  std::string applier_;
  std::set<std::string> reported_;
};

}  // namespace Game::Shop
