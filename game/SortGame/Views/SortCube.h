#pragma once

#include <memory>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/world/Material.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/SpriteRenderer.h"

namespace Game {

// One cube of a bottle: its colour id and its two views. Until a cube skin is applied it draws plainly in
// its id's palette colour; the skin applier then calls one of the UpdateView forms for it.
class SortCube final : public engine::Component {
 public:
  void SetViews(engine::MeshRenderer* mesh, engine::SpriteRenderer* sprite);
  int Id() const { return id_; }
  // The colour id, shown in its plain colour.
  void SetId(int id);
  // True from the start of a move that carries the cube until its landing.
  bool IsMoving() const { return isMoving_; }
  void SetIsMoving(bool moving) { isMoving_ = moving; }
  // The skin's material on the mesh view (shown); the sprite view hidden.
  void UpdateView(std::shared_ptr<engine::Material> material);
  // The skin's sprite on the sprite view (shown); the mesh view hidden.
  void UpdateView(const std::string& sprite);

 private:
  engine::WeakRef<engine::MeshRenderer> mesh_;
  engine::WeakRef<engine::SpriteRenderer> sprite_;
  int id_ = 0;
  bool isMoving_ = false;
};

}  // namespace Game
