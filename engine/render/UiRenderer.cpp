#include "engine/render/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/render/ImageDrawing.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

PixelRect ToPixels(const Rect& screen) { return {screen.x, screen.y, screen.width, screen.height}; }

// The largest rect of the sprite's aspect centred in `rect`.
PixelRect FitAspect(const PixelRect& rect, const Sprite& sprite) {
  if (sprite.Width() <= 0 || sprite.Height() <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
  const float scale = std::min(rect.width / sprite.Width(), rect.height / sprite.Height());
  const float width = sprite.Width() * scale;
  const float height = sprite.Height() * scale;
  return {rect.x + (rect.width - width) / 2, rect.y + (rect.height - height) / 2, width, height};
}

static_assert(static_cast<int>(Image::FillMethod::Radial90) == static_cast<int>(FillMethod::Radial90) &&
              static_cast<int>(Image::FillMethod::Radial360) == static_cast<int>(FillMethod::Radial360));
static_assert(static_cast<int>(TextAnchor::LowerRight) == 8);

FillSpec FillOf(const Image& image) {
  return {static_cast<FillMethod>(static_cast<int>(image.GetFillMethod())), image.FillOrigin(), image.FillAmount(),
          image.FillClockwise()};
}

bool IsLinear(FillMethod method) { return method == FillMethod::Horizontal || method == FillMethod::Vertical; }

TextBlockStyle BlockStyleOf(const Text& text) {
  TextBlockStyle style;
  style.horizontal = static_cast<HorizontalAlignment>(static_cast<int>(text.Alignment()) % 3);
  style.vertical = static_cast<VerticalAlignment>(static_cast<int>(text.Alignment()) / 3);
  style.wrap = text.GetHorizontalOverflow() == Text::HorizontalOverflow::Wrap;
  style.lineSpacing = text.LineSpacing();
  return style;
}

std::vector<StyledRun> StyledRuns(const std::vector<TextRun>& runs, float scale) {
  std::vector<StyledRun> styled;
  styled.reserve(runs.size());
  for (const TextRun& run : runs) {
    styled.push_back({run.text, run.color, run.bold, std::max(1, static_cast<int>(std::lround(run.size * scale)))});
  }
  return styled;
}

// Best fit: the largest font size in the label's range (scaled to the screen) whose text fits the rect.
std::vector<StyledRun> BestFit(const Text& text, const std::vector<TextRun>& runs, float scale, const PixelRect& rect,
                               const TextBlockStyle& style, TextRenderer& renderer) {
  const float base = static_cast<float>(std::max(text.FontSize(), 1));
  auto at = [&](int size) {
    std::vector<TextRun> resized = runs;
    for (TextRun& run : resized) run.size = run.size / base * static_cast<float>(size);
    return StyledRuns(resized, scale);
  };
  auto fits = [&](const std::vector<StyledRun>& styled) {
    const Vector2 size = renderer.Measure(styled, style, style.wrap ? rect.width : 0);
    return size.y <= rect.height + 0.5f && size.x <= rect.width + 0.5f;
  };
  int low = text.ResizeTextMinSize();
  int high = text.ResizeTextMaxSize();
  while (low < high) {
    const int middle = (low + high + 1) / 2;
    if (fits(at(middle))) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return at(low);
}

}  // namespace

UiRenderer::UiRenderer(SpriteLibrary& sprites, TextRenderer& text)
    : sprites_(sprites), text_(text), white_{"", std::make_shared<FrameBuffer>(1, 1, Rgba8{255, 255, 255, 255}), {0, 0, 1, 1}, {}, Color::White()} {}

void UiRenderer::Draw(FrameBuffer& target) {
  for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
    DrawTree(target, canvas->GetTransform(), target.WholeClip(), canvas->ScaleFactor());
  }
}

void UiRenderer::DrawTree(FrameBuffer& target, const Transform& node, const Clip& clip, float scale) {
  const GameObject& object = node.GetGameObject();
  if (!object.ActiveInHierarchy()) return;
  const Mask* mask = object.GetComponent<Mask>();
  const bool hideMaskGraphic = mask && mask->IsActiveAndEnabled() && !mask->ShowMaskGraphic();
  for (const auto& component : object.Components()) {
    if (!component->IsActiveAndEnabled()) continue;
    if (const auto* image = dynamic_cast<const Image*>(component.get())) {
      if (!(hideMaskGraphic && mask->MaskGraphic() == image)) DrawImage(target, *image, clip, scale);
    } else if (const auto* text = dynamic_cast<const Text*>(component.get())) {
      if (!(hideMaskGraphic && mask->MaskGraphic() == text)) DrawText(target, *text, clip, scale);
    }
  }
  if (node.ChildCount() == 0) return;
  const Clip childClip = ClipForChildren(node, clip);
  if (childClip.Bounds().Empty()) return;
  for (const Transform* child : node.Children()) DrawTree(target, *child, childClip, scale);
}

Clip UiRenderer::ClipForChildren(const Transform& node, const Clip& clip) {
  const auto* rect = dynamic_cast<const RectTransform*>(&node);
  if (rect == nullptr) return clip;
  const GameObject& object = node.GetGameObject();
  Clip result = clip;
  if (const Mask* mask = object.GetComponent<Mask>(); mask && mask->IsActiveAndEnabled() && mask->MaskGraphic()) {
    const PixelRect area = ToPixels(rect->ScreenRect());
    result = mask->Inverted() ? result.WithHole(area) : result.Narrowed(area);
  }
  if (const RectMask2D* mask = object.GetComponent<RectMask2D>(); mask && mask->IsActiveAndEnabled()) {
    result = result.Narrowed(ToPixels(rect->ScreenRect()));
  }
  return result;
}

void UiRenderer::DrawImage(FrameBuffer& target, const Image& image, const Clip& clip, float scale) {
  const Color color = image.EffectiveColor();
  if (color.a <= 0) return;
  const Sprite& sprite = image.Sprite().empty() ? white_ : sprites_.Get(image.Sprite());
  PixelRect rect = ToPixels(image.ScreenRect());
  const Image::Type type = image.GetType();
  if (image.PreserveAspect() && (type == Image::Type::Simple || type == Image::Type::Filled)) rect = FitAspect(rect, sprite);
  const FillSpec fill = FillOf(image);

  if (sprite.uniformColor && (type != Image::Type::Filled || IsLinear(fill.method)) &&
      (type != Image::Type::Sliced || image.FillCenter() || sprite.borders.IsZero())) {
    // A plain colour needs no sampling.
    const PixelRect area = type == Image::Type::Filled ? LinearFillArea(rect, fill) : rect;
    if (type != Image::Type::Filled || fill.amount > 0) target.FillRect(area, color * *sprite.uniformColor, clip);
    return;
  }
  ImageDrawing drawing(target, *sprite.texture, sprite.region, color);
  const float borderScale = scale / std::max(image.PixelsPerUnitMultiplier(), 0.01f);
  switch (type) {
    case Image::Type::Simple: drawing.Simple(rect, clip); break;
    case Image::Type::Sliced: drawing.Sliced(rect, sprite.borders, borderScale, image.FillCenter(), clip); break;
    case Image::Type::Tiled: drawing.Tiled(rect, borderScale, clip); break;
    case Image::Type::Filled: drawing.Filled(rect, fill, clip); break;
  }
}

void UiRenderer::DrawText(FrameBuffer& target, const Text& text, const Clip& clip, float scale) {
  const std::vector<TextRun> runs = text.Runs();
  if (runs.empty()) return;
  const PixelRect rect = ToPixels(text.ScreenRect());
  const TextBlockStyle style = BlockStyleOf(text);
  const std::vector<StyledRun> styled =
      text.ResizeTextForBestFit() ? BestFit(text, runs, scale, rect, style, text_) : StyledRuns(runs, scale);
  // Truncated text stays within the rect's height; sideways it may overflow when it does not wrap.
  constexpr float kFar = 1e6f;
  const Clip textClip = text.GetVerticalOverflow() == Text::VerticalOverflow::Truncate
                            ? clip.Narrowed({-kFar, rect.y, 2 * kFar, rect.height})
                            : clip;
  text_.Draw(target, styled, rect, style, Color::White(), textClip);
}

}  // namespace engine
