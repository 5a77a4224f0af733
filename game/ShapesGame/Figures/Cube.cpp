/*
 * Runs one cube of a piece: its sparks, glow, grey level, skin, collider and the push that throws
 * it about. Start picks the sparks by the cube's colour and turns the glow off; after that other
 * code switches the effects on and off. Parts are held weakly and checked at each use, so a cube
 * lacking one simply skips that effect. The glow and grey level share one path, SetMaterialFloat,
 * which writes to the shared material.
 */
#include "game/ShapesGame/Figures/Cube.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/objects/World.h"
#include "game/ShapesGame/Figures/CubeLook.h"
#include "game/ShapesGame/Figures/Figure.h"
#include "game/ShapesGame/Figures/Points.h"

namespace Game::Shapes {
namespace {

// Compares the squared distance, so the tolerance is about 0.00001 per channel. One step of an
// 8-bit channel, 1/255, squares to about 0.000015 and already counts as another colour.
bool SameColour(engine::Color a, engine::Color b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

// Draws points in the surrounding cube until one lies in the sphere, which spreads them evenly
// through it. (0.9, 0.9, 0) has length 1.27 and is drawn again; about half the draws succeed, so
// two are needed on average.
engine::Vector3 InsideUnitSphere(engine::Random& random) {
  while (true) {
    const engine::Vector3 point{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    if (point.Magnitude() <= 1) return point;
  }
}

}  // namespace

void Cube::Inject(std::shared_ptr<MaterialsSettingsData> materialsSettings,
                  std::shared_ptr<AnimationsSettingsData> animationsSettings,
                  std::shared_ptr<engine::MaterialStore> materials, std::shared_ptr<engine::TemplateStore> templates) {
  materialsSettings_ = std::move(materialsSettings);
  animationsSettings_ = std::move(animationsSettings);
  materials_ = std::move(materials);
  templates_ = std::move(templates);
}

void Cube::SetParts(engine::MeshRenderer* mesh, engine::SpriteRenderer* sprite, engine::GameObject* bigSparks,
                    engine::BoxCollider* collider, engine::Rigidbody* body, engine::Outline* outline) {
  cubeRenderer_ = engine::MakeWeak(mesh);
  spriteRenderer_ = engine::MakeWeak(sprite);
  bigSparks_ = engine::MakeWeak(bigSparks);
  cubeCollider_ = engine::MakeWeak(collider);
  rb_ = engine::MakeWeak(body);
  outline_ = engine::MakeWeak(outline);
}

// Turning the glow off here also turns it off for other cubes that share the material.
void Cube::Start() {
  SetSparks();
  DisableShining();
}

void Cube::SetSparks() {
  engine::MeshRenderer* mesh = cubeRenderer_.Get();
  if (!materialsSettings_ || !materials_ || !templates_ || mesh == nullptr) return;
  // The colour is read once, at this call; a later UpdateView does not choose new sparks.
  const engine::Color colour = mesh->SharedMaterial()->GetColor(kBaseColor);
  for (const SparksColor& entry : materialsSettings_->sparksColors) {
    if (!SameColour(materials_->Load(entry.cubeMaterial)->GetColor(kBaseColor), colour)) continue;
    engine::GameObject& sparks = templates_->Instantiate(entry.sparks, &GetTransform());
    sparksParticleSystem_ = engine::MakeWeak(sparks.GetComponentInChildren<engine::ParticleSystem>(true));
    // The first match ends the search. If no entry matches, the cube has no sparks and
    // EnableSparks does nothing.
    return;
  }
}

void Cube::EnableSparks() {
  if (engine::ParticleSystem* sparks = sparksParticleSystem_.Get()) sparks->Play();
}

void Cube::EnableShining() {
  if (engine::GameObject* sparks = bigSparks_.Get()) sparks->SetActive(true);
  // Without settings the big sparks still show, but the glow is 0.
  ChangeShining(materialsSettings_ ? materialsSettings_->emissive : 0.0f);
}

void Cube::DisableShining() {
  if (engine::GameObject* sparks = bigSparks_.Get()) sparks->SetActive(false);
  ChangeShining(0);
}

void Cube::ChangeShining(float emissive) { SetMaterialFloat(kEmissive, emissive); }

void Cube::UpdateView(const std::shared_ptr<engine::Material>& material, const std::string& sprite) {
  // The result is kept in a field too, so IsOutlineEnabled can answer for a cube that has no
  // outline component.
  outlineEnabled_ = ShowCubeLook(cubeRenderer_.Get(), spriteRenderer_.Get(), material, sprite);
  if (engine::Outline* outline = outline_.Get()) outline->SetEnabled(outlineEnabled_);
}

void Cube::SetActive(bool isActive) {
  // The collider is this cube's own, while the grey level below reaches its whole material.
  SetActiveCollider(isActive);
  SetMaterialFloat(kGrayscale, isActive ? 0.0f : 1.0f);
}

void Cube::SetGrayscale(float grayscale) { SetMaterialFloat(kGrayscale, grayscale); }

void Cube::SetActiveCollider(bool isActive) {
  if (engine::BoxCollider* collider = cubeCollider_.Get()) collider->SetEnabled(isActive);
}

// Works from the world position, not the one within the piece, and leaves the cube where it is.
Point3 Cube::GetSnappedVector(bool isRowsOdd, bool isColumnsOdd) const {
  return SnapLattice::SnappedVector(ToPoint3(GetTransform().Position()), isRowsOdd, isColumnsOdd);
}

void Cube::ApplyForce(engine::Vector3 force) {
  engine::Rigidbody* body = rb_.Get();
  if (body == nullptr) return;
  // A kinematic body does not respond to impulses, so it is let loose before the push.
  body->SetKinematic(false);
  body->SetUseGravity(animationsSettings_ && animationsSettings_->isGravityEnabled);
  engine::Random& random = engine::Random::Shared();
  const float angle = animationsSettings_ ? animationsSettings_->randomAngle : 0.0f;
  // Each angle is drawn in its own statement, because C++ leaves the order of function arguments
  // open and the random sequence could otherwise be used in a different order.
  const float aboutX = random.Range(-angle, angle);
  const float aboutZ = random.Range(-angle, angle);
  // With no settings the angle is 0 and the force keeps its direction, but it still strikes off
  // centre.
  body->AddImpulseAtPosition(engine::Quaternion::Euler(aboutX, 0, aboutZ) * force,
                             GetTransform().Position() + InsideUnitSphere(random));
}

void Cube::DestroyMe() {
  // The piece is told first, while the cube is still there to be removed from it; a cube with no
  // piece above it is just destroyed.
  if (Figure* figure = GetGameObject().GetComponentInParent<Figure>()) figure->RemoveCube(*this);
  engine::Destroy(GetGameObject());
}

void Cube::Position() const {
  const engine::Vector3 p = GetTransform().Position();
  engine::Log::Info("<color=red>transform.position = (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " +
                    std::to_string(p.z) + ")</color>");
}

void Cube::SetMaterialFloat(const char* property, float value) {
  if (engine::MeshRenderer* mesh = cubeRenderer_.Get()) mesh->SharedMaterial()->SetFloat(property, value);
}

}  // namespace Game::Shapes
