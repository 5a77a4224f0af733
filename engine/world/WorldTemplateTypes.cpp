/*
 * Copies JSON template properties onto world components. Each type has a configure function,
 * registered under the name templates use, that reads its keys and calls the component's setters.
 * For many keys the current value is passed as the fallback, so leaving them out changes nothing;
 * flags such as `enabled` and the collider's layer take a fixed default instead.
 */
#include "engine/world/WorldTemplateTypes.h"

#include <string>

#include "engine/templates/JsonMath.h"
#include "engine/templates/TemplateInstantiator.h"
#include "engine/templates/TemplateNumber.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/Outline.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/Rigidbody.h"
#include "engine/world/SpriteRenderer.h"

namespace engine {
namespace {

using nlohmann::json;

// Calls `apply` only when the key is there, so a setter is skipped rather than given a fallback.
// The check has to come first because a const json object must not be indexed with a missing key.
// A key holding null still counts as present and goes through the conversion.
template <class T, class F>
void IfPresent(const json& properties, const char* key, F&& apply) {
  if (properties.contains(key)) apply(properties[key].get<T>());
}

void ConfigureRenderer(Renderer& renderer, const json& p) {
  // No key is read for the sorting layer, so it keeps the value it had, which is 0 for a new
  // renderer.
  renderer.SetSortingOrder(TemplateInt(p, "sortingOrder", renderer.SortingOrder()));
  // A fixed default: without the key the renderer is switched on, whatever its state was.
  renderer.SetEnabled(p.value("enabled", true));
}

void ConfigureSprite(SpriteRenderer& sprite, const json& p, const TemplateContext&) {
  ConfigureRenderer(sprite, p);
  IfPresent<std::string>(p, "sprite", [&](std::string name) { sprite.SetSprite(std::move(name)); });
  IfPresent<Color>(p, "color", [&](Color color) { sprite.SetColor(color); });
  IfPresent<Vector2>(p, "size", [&](Vector2 size) { sprite.SetSize(size); });
  sprite.SetFlipX(p.value("flipX", false));
  sprite.SetFlipY(p.value("flipY", false));
}

void ConfigureCollider(BoxCollider& collider, const json& p, const TemplateContext&) {
  IfPresent<Vector3>(p, "center", [&](Vector3 center) { collider.SetCenter(center); });
  IfPresent<Vector3>(p, "size", [&](Vector3 size) { collider.SetSize(size); });
  collider.SetLayer(TemplateInt(p, "layer", 0));
  collider.SetTrigger(p.value("isTrigger", false));
  collider.SetEnabled(p.value("enabled", true));
}

void ConfigureParticles(ParticleSystem& particles, const json& p, const TemplateContext&) {
  particles.SetDuration(p.value("duration", particles.Duration()));
  particles.SetLoop(p.value("loop", particles.Loop()));
  particles.SetEmissionCount(TemplateInt(p, "emissionCount", particles.EmissionCount()));
  particles.SetStartLifetime(p.value("startLifetime", particles.StartLifetime()));
  particles.SetStartSpeed(p.value("startSpeed", particles.StartSpeed()));
  particles.SetStartSize(p.value("startSize", particles.StartSize()));
  IfPresent<Color>(p, "startColor", [&](Color color) { particles.SetStartColor(color); });
  IfPresent<Vector3>(p, "gravity", [&](Vector3 gravity) { particles.SetGravity(gravity); });
  particles.SetPlayOnAwake(p.value("playOnAwake", particles.PlayOnAwake()));
  particles.SetUnscaledTime(p.value("unscaledTime", particles.UnscaledTime()));
  // Without the key SetSeed is not called at all, so the system's own seeding stands.
  if (p.contains("seed")) particles.SetSeed(p["seed"].get<std::uint32_t>());
}

void ConfigureOutline(Outline& outline, const json& p, const TemplateContext&) {
  IfPresent<Color>(p, "color", [&](Color color) { outline.SetColor(color); });
  outline.SetWidth(p.value("width", outline.Width()));
  outline.SetEnabled(p.value("enabled", true));
}

void ConfigureBody(Rigidbody& body, const json& p, const TemplateContext&) {
  // SetMass throws std::invalid_argument for 0 or less, so a template with a mass of 0 stops here,
  // before the later keys are applied.
  body.SetMass(p.value("mass", body.Mass()));
  IfPresent<Vector3>(p, "size", [&](Vector3 size) { body.SetSize(size); });
  body.SetKinematic(p.value("isKinematic", body.IsKinematic()));
  body.SetUseGravity(p.value("useGravity", body.UseGravity()));
  // Stored even when gravity is off; it starts to act once gravity is switched on.
  IfPresent<Vector3>(p, "gravity", [&](Vector3 gravity) { body.SetGravity(gravity); });
}

void ConfigureCamera(Camera& camera, const json& p, const TemplateContext&) {
  camera.SetOrthographicSize(p.value("orthographicSize", camera.OrthographicSize()));
  camera.SetNearClipPlane(p.value("nearClipPlane", camera.NearClipPlane()));
  camera.SetFarClipPlane(p.value("farClipPlane", camera.FarClipPlane()));
  IfPresent<Color>(p, "backgroundColor", [&](Color color) { camera.SetBackgroundColor(color); });
  // Without the key the camera is set as not main, rather than left as it was.
  camera.SetMainTagged(p.value("main", false));
}

}  // namespace

void WorldTemplateTypes::RegisterEffects(ComponentRegistry& registry) {
  registry.Register<ParticleSystem>("ParticleSystem", ConfigureParticles);
}

void WorldTemplateTypes::Register(ComponentRegistry& registry, MaterialStore& materials) {
  // The one configure step here that needs more than the component and its JSON, so it is a lambda
  // holding a reference to the store.
  registry.Register<MeshRenderer>("MeshRenderer", [&materials](MeshRenderer& mesh, const json& p,
                                                               const TemplateContext&) {
    ConfigureRenderer(mesh, p);
    IfPresent<std::string>(p, "shape", [&](const std::string& shape) { mesh.SetShape(PrimitiveShapeFromName(shape)); });
    IfPresent<Vector3>(p, "size", [&](Vector3 size) { mesh.SetSize(size); });
    IfPresent<std::string>(p, "material", [&](const std::string& path) { mesh.SetSharedMaterial(materials.Load(path)); });
  });
  registry.Register<SpriteRenderer>("SpriteRenderer", ConfigureSprite);
  registry.Register<BoxCollider>("BoxCollider", ConfigureCollider);
  // The effect types come in through the same function other layers use, so a registry needs one
  // of the two calls, not both.
  RegisterEffects(registry);
  registry.Register<Outline>("Outline", ConfigureOutline);
  registry.Register<Rigidbody>("Rigidbody", ConfigureBody);
  registry.Register<Camera>("Camera", ConfigureCamera);
}

}  // namespace engine
