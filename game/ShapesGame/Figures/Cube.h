#pragma once

#include <memory>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/objects/GameObject.h"
#include "engine/templates/TemplateStore.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/MaterialStore.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/Outline.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/Rigidbody.h"
#include "engine/world/SpriteRenderer.h"
#include "game/ShapesGame/Figures/InjectedComponent.h"
#include "game/ShapesGame/Rules/SnapRules.h"
#include "game/ShapesGame/Settings/AnimationsSettingsData.h"
#include "game/ShapesGame/Settings/MaterialsSettingsData.h"

namespace Game::Shapes {

class Figure;

// One unit cell of a piece: what the player sees and touches and what rays meet. Its Id is the piece
// number, which is also the block skin's colour index. The glow and grey level go to the renderer's shared
// material, so every cube of that material changes together.
class Cube final : public Injected<Cube> {
 public:
  static constexpr const char* kBaseColor = "_BaseColor";
  static constexpr const char* kEmissive = "_Emissive";
  static constexpr const char* kGrayscale = "_Grayscale";

  void Inject(std::shared_ptr<MaterialsSettingsData> materialsSettings,
              std::shared_ptr<AnimationsSettingsData> animationsSettings,
              std::shared_ptr<engine::MaterialStore> materials, std::shared_ptr<engine::TemplateStore> templates);

  // Set by the template.
  void SetParts(engine::MeshRenderer* mesh, engine::SpriteRenderer* sprite, engine::GameObject* bigSparks,
                engine::BoxCollider* collider, engine::Rigidbody* body, engine::Outline* outline);

  void Init(int id) { id_ = id; }
  int Id() const { return id_; }
  bool IsFigureFallingToPieces() const { return isFigureFallingToPieces_; }
  void SetFigureFallingToPieces(bool falling) { isFigureFallingToPieces_ = falling; }

  engine::MeshRenderer* CubeRenderer() const { return cubeRenderer_.Get(); }
  engine::SpriteRenderer* SpriteRendererOf() const { return spriteRenderer_.Get(); }
  engine::BoxCollider* CubeCollider() const { return cubeCollider_.Get(); }
  engine::Rigidbody* Body() const { return rb_.Get(); }
  engine::ParticleSystem* Sparks() const { return sparksParticleSystem_.Get(); }
  bool IsOutlineEnabled() const { return outlineEnabled_; }
  engine::Outline* OutlineOf() const { return outline_.Get(); }

  // A copy of the sparks of the cube's colour: the first entry whose material has the cube material's
  // "_BaseColor" (within 1e-10 summed over the squared channels).
  void SetSparks();
  void EnableSparks();
  void EnableShining();
  void DisableShining();
  void ChangeShining(float emissive);
  // The skin's look: a material shows the mesh (with its outline), none the sprite.
  void UpdateView(const std::shared_ptr<engine::Material>& material, const std::string& sprite);
  // Active: the collider on and in colour; inactive: no collider and grey.
  void SetActive(bool isActive);
  void SetGrayscale(float grayscale);
  void SetActiveCollider(bool isActive);
  Point3 GetSnappedVector(bool isRowsOdd, bool isColumnsOdd) const;
  // Leaves its piece (which goes with its last cube) and is destroyed.
  // Lets the body loose (gravity as the settings say) and pushes it with `force` turned by two random angles
  // of up to the settings' randomAngle, about x and then about z, at a random point up to a unit from the
  // centre, so that it also spins.
  void ApplyForce(engine::Vector3 force);
  void DestroyMe();
  void Position() const;

 protected:
  void Start() override;

 private:
  void SetMaterialFloat(const char* property, float value);

  std::shared_ptr<MaterialsSettingsData> materialsSettings_;
  std::shared_ptr<AnimationsSettingsData> animationsSettings_;
  std::shared_ptr<engine::MaterialStore> materials_;
  std::shared_ptr<engine::TemplateStore> templates_;
  engine::WeakRef<engine::MeshRenderer> cubeRenderer_;
  engine::WeakRef<engine::SpriteRenderer> spriteRenderer_;
  engine::WeakRef<engine::GameObject> bigSparks_;
  engine::WeakRef<engine::BoxCollider> cubeCollider_;
  engine::WeakRef<engine::Rigidbody> rb_;
  engine::WeakRef<engine::Outline> outline_;
  engine::WeakRef<engine::ParticleSystem> sparksParticleSystem_;
  bool outlineEnabled_ = true;
  bool isFigureFallingToPieces_ = false;
  int id_ = 0;
};

}  // namespace Game::Shapes
