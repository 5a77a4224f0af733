/*
 * Walks the object tree of each root canvas and turns its images, texts and particles into draw
 * list entries. AddTree handles one object: its canvas groups go onto groups_, AddGraphics adds
 * its own graphics, AddChildren recurses, and the groups come off again. Clip index and scale are
 * passed down by value, so a child's changes never reach its siblings, while groups_ is shared and
 * must be restored on the way out. Masks change the clip for children only; the object's own
 * graphics use the clip it was given.
 */
#include "engine/render/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/render/ImageDrawing.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Screen.h"
#include "engine/world/ParticleSystem.h"

namespace engine {
namespace {

PixelRect ToPixels(const Rect& screen) { return {screen.x, screen.y, screen.width, screen.height}; }

// The largest rect of the sprite's aspect centred in `rect`.
PixelRect FitAspect(const PixelRect& rect, const Sprite& sprite) {
  if (sprite.Width() <= 0 || sprite.Height() <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
  // A 64 x 32 sprite in a 100 x 100 rect scales by min(1.5625, 3.125), giving 100 x 50 placed 25
  // down.
  const float scale = std::min(rect.width / sprite.Width(), rect.height / sprite.Height());
  const float width = sprite.Width() * scale;
  const float height = sprite.Height() * scale;
  return {rect.x + (rect.width - width) / 2, rect.y + (rect.height - height) / 2, width, height};
}

// FillOf converts between the two enums by number, so their values must match. This pins two of
// them; a method added to one enum must take the same place in the other.
static_assert(static_cast<int>(Image::FillMethod::Radial90) == static_cast<int>(FillMethod::Radial90) &&
              static_cast<int>(Image::FillMethod::Radial360) == static_cast<int>(FillMethod::Radial360));

FillSpec FillOf(const Image& image) {
  return {static_cast<FillMethod>(static_cast<int>(image.GetFillMethod())), image.FillOrigin(), image.FillAmount(),
          image.FillClockwise()};
}

bool IsLinear(FillMethod method) { return method == FillMethod::Horizontal || method == FillMethod::Vertical; }

}  // namespace

// white_ serves images without a sprite. Its uniform colour allows a solid rectangle, and its 1 x
// 1 texture is there for the fills that still go through ImageDrawing, such as radial ones.
UiRenderer::UiRenderer(SpriteLibrary& sprites, TextRenderer& text)
    : sprites_(sprites), labels_(text), white_{"", std::make_shared<FrameBuffer>(1, 1, Rgba8{255, 255, 255, 255}), {0, 0, 1, 1}, {}, Color::White()} {}

void UiRenderer::Build(DrawList& list) {
  for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
    groups_.clear();
    // Groups above the canvas object fade it too, and have to be gathered here because AddTree
    // starts at the canvas itself.
    PushGroupsAbove(canvas->GetTransform());
    AddTree(list, canvas->GetTransform(), DrawList::kWholeScreen, canvas->ScaleFactor());
  }
  labels_.Sweep();
  holes_.Sweep();
}

void UiRenderer::PushGroupsAbove(const Transform& node) {
  const Transform* parent = node.Parent();
  if (parent == nullptr) return;
  PushGroupsAbove(*parent);
  PushGroups(parent->GetGameObject());
}

void UiRenderer::PushGroups(const GameObject& object) {
  const auto& components = object.Components();
  for (auto it = components.rbegin(); it != components.rend(); ++it) {
    const auto* group = dynamic_cast<const CanvasGroup*>(it->get());
    if (group != nullptr && group->IsActiveAndEnabled()) groups_.push_back(group);
  }
}

float UiRenderer::GroupAlpha() const {
  float alpha = 1;
  for (auto it = groups_.rbegin(); it != groups_.rend(); ++it) {
    // A group that ignores its parents still counts itself: outer 0.5 and inner 0.8 give 0.4, or
    // 0.8 when the inner one ignores its parents.
    alpha *= (*it)->Alpha();
    if ((*it)->IgnoreParentGroups()) break;
  }
  return alpha;
}

void UiRenderer::AddTree(DrawList& list, const Transform& node, std::uint16_t clip, float scale) {
  const GameObject& object = node.GetGameObject();
  // Returns before any group is pushed, and leaves out the whole subtree.
  if (!object.ActiveInHierarchy()) return;
  const std::size_t outerGroups = groups_.size();
  PushGroups(object);
  AddGraphics(list, object, clip, scale);
  AddChildren(list, node, clip, scale);
  groups_.resize(outerGroups);
}

void UiRenderer::AddGraphics(DrawList& list, const GameObject& object, std::uint16_t clip, float scale) {
  const Mask* mask = object.GetComponent<Mask>();
  // A hidden mask graphic is only left undrawn; ClipForChildren still clips by it.
  const bool hideMaskGraphic = mask && mask->IsActiveAndEnabled() && !mask->ShowMaskGraphic();
  const float alpha = GroupAlpha();
  for (const auto& component : object.Components()) {
    if (!component->IsActiveAndEnabled()) continue;
    if (const auto* image = dynamic_cast<const Image*>(component.get())) {
      if (!(hideMaskGraphic && mask->MaskGraphic() == image)) AddImage(list, *image, clip, scale, alpha);
    } else if (const auto* text = dynamic_cast<const Text*>(component.get())) {
      if (!(hideMaskGraphic && mask->MaskGraphic() == text)) AddText(list, *text, clip, scale, alpha);
    } else if (const auto* particles = dynamic_cast<const ParticleSystem*>(component.get())) {
      AddParticles(list, *particles, clip, scale);
    }
  }
}

void UiRenderer::AddChildren(DrawList& list, const Transform& node, std::uint16_t clip, float scale) {
  if (node.ChildCount() == 0) return;
  const std::uint16_t childClip = ClipForChildren(list, node, clip);
  // Nothing below could show, so the subtree is not walked.
  if (list.ClipAt(childClip).Bounds().Empty()) return;
  for (const Transform* child : node.Children()) {
    // Labels and sliced borders shrink with a scaled parent as its rectangle does; a child scaled to
    // nothing shows nothing.
    const float childScale = scale * std::abs(child->LocalScale().x);
    // A mirrored child keeps its size, as -1 counts as 1; only x is looked at. Scales multiply
    // down the tree: 2 on the canvas and 0.5 on the child give 1.
    if (childScale > 0) AddTree(list, *child, childClip, childScale);
  }
}

std::uint16_t UiRenderer::ClipForChildren(DrawList& list, const Transform& node, std::uint16_t clip) {
  const auto* rect = dynamic_cast<const RectTransform*>(&node);
  if (rect == nullptr) return clip;
  const GameObject& object = node.GetGameObject();
  const Mask* mask = object.GetComponent<Mask>();
  const bool masks = mask && mask->IsActiveAndEnabled() && mask->MaskGraphic();
  const RectMask2D* rectMask = object.GetComponent<RectMask2D>();
  const bool rectMasks = rectMask && rectMask->IsActiveAndEnabled();
  // Without a live mask the parent's index is reused and no clip is added.
  if (!masks && !rectMasks) return clip;
  const PixelRect area = ToPixels(rect->ScreenRect());
  // A copy, so that the parent's clip stays as it is for the other nodes using it. A Mask and a
  // RectMask2D on one object both apply, the second to the result of the first.
  Clip result = list.ClipAt(clip);
  if (masks) result = mask->Inverted() ? WithMaskHole(result, *mask->MaskGraphic(), area) : result.Narrowed(area);
  if (rectMasks) result = result.Narrowed(area);
  return list.AddClip(result);
}

Clip UiRenderer::WithMaskHole(const Clip& clip, const Graphic& shape, const PixelRect& area) {
  const auto* image = dynamic_cast<const Image*>(&shape);
  // Shapes other than images, and images without a sprite, cut out their whole rectangle.
  if (image == nullptr || image->Sprite().empty()) return clip.WithHole(area);
  const Sprite& sprite = sprites_.Get(image->Sprite());
  // A uniform sprite is its rectangle, and far cheaper as one.
  if (sprite.uniformColor || !sprite.texture) return clip.WithHole(area);
  return holes_.Cut(shape, clip, area, *sprite.texture, sprite.region);
}

void UiRenderer::AddImage(DrawList& list, const Image& image, std::uint16_t clip, float scale, float groupAlpha) {
  const Color color = image.EffectiveColor(groupAlpha);
  if (color.a <= 0) return;
  const Sprite& sprite = image.Sprite().empty() ? white_ : sprites_.Get(image.Sprite());
  PixelRect rect = ToPixels(image.ScreenRect());
  const Image::Type type = image.GetType();
  if (image.PreserveAspect() && (type == Image::Type::Simple || type == Image::Type::Filled)) rect = FitAspect(rect, sprite);
  const FillSpec fill = FillOf(image);

  // A sprite of one colour becomes a single solid rectangle unless the result is no rectangle: a
  // radial fill, or a sliced image with borders and no centre, which is a frame.
  if (sprite.uniformColor && (type != Image::Type::Filled || IsLinear(fill.method)) &&
      (type != Image::Type::Sliced || image.FillCenter() || sprite.borders.IsZero())) {
    // A plain colour needs no sampling.
    const PixelRect area = type == Image::Type::Filled ? LinearFillArea(rect, fill) : rect;
    if (type != Image::Type::Filled || fill.amount > 0) list.AddSolid(area, color * *sprite.uniformColor, clip);
    return;
  }
  ImageDrawing drawing(list, *sprite.texture, sprite.region, color, clip);
  // A higher multiplier gives a smaller border scale: scale 2 with multiplier 4 makes 0.5. The
  // floor of 0.01 keeps zero and negative multipliers out of the division.
  const float borderScale = scale / std::max(image.PixelsPerUnitMultiplier(), 0.01f);
  switch (type) {
    case Image::Type::Simple: drawing.Simple(rect); break;
    case Image::Type::Sliced: drawing.Sliced(rect, sprite.borders, borderScale, image.FillCenter()); break;
    case Image::Type::Tiled: drawing.Tiled(rect, borderScale); break;
    case Image::Type::Filled: drawing.Filled(rect, fill); break;
  }
}

// On a canvas a particle system works in canvas units: its particles spread from the system's object scaled
// as the canvas scales, each a square of its size that fades out over the second half of its life.
void UiRenderer::AddParticles(DrawList& list, const ParticleSystem& particles, std::uint16_t clip, float scale) {
  const Vector3 origin = particles.GetTransform().Position();
  const auto screenHeight = static_cast<float>(Screen::Height());
  for (const Particle& particle : particles.Particles()) {
    // A particle without a lifetime gets 0 and is skipped below. With a lifetime of 4, alpha stays
    // full up to age 2; at age 3 life is 0.25 and alpha is halved.
    const float life = particle.lifetime > 0 ? 1 - particle.age / particle.lifetime : 0;
    Color color = particle.color;
    color.a *= std::clamp(2 * life, 0.0f, 1.0f);
    if (color.a <= 0) continue;
    const float size = particle.size * scale;
    const float x = origin.x + (particle.position.x - origin.x) * scale;
    const float y = origin.y + (particle.position.y - origin.y) * scale;
    // World y counts up and screen y down: on a screen 600 high, y 100 and size 20 put the top
    // edge at 600 - 100 - 10 = 490.
    list.AddSolid({x - size / 2, screenHeight - y - size / 2, size, size}, color, clip);
  }
}

void UiRenderer::AddText(DrawList& list, const Text& text, std::uint16_t clip, float scale, float groupAlpha) {
  const PixelRect rect = ToPixels(text.ScreenRect());
  // The text's colour, group alpha included, is handed over here, so the pieces are drawn with
  // piece.color as it is.
  const std::vector<TextPiece>& pieces =
      labels_.Of(text, scale, {rect.width, rect.height}, text.EffectiveColor(groupAlpha));
  // Truncated text stays within the rect's height; sideways it may overflow when it does not wrap.
  constexpr float kFar = 1e6f;
  const bool truncate = text.GetVerticalOverflow() == Text::VerticalOverflow::Truncate;
  const PixelRect crop{-kFar, rect.y, 2 * kFar, rect.height};
  for (const TextPiece& piece : pieces) {
    const FrameBuffer& bitmap = *piece.bitmap;
    const PixelRect at = TextRenderer::PlacedIn(piece, rect);
    if (truncate) {
      list.AddCroppedQuad(bitmap, bitmap.Bounds(), at, crop, piece.color, clip);
    } else {
      list.AddQuad(bitmap, bitmap.Bounds(), at, piece.color, clip);
    }
  }
}

}  // namespace engine
