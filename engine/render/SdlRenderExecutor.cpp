/*
 * Draws a frame's list with SDL by gathering triangles into batches. Each command is turned into
 * vertices and indices; a change of texture or clip flushes the batch collected so far, and the
 * end of the list flushes the last one. Textures are uploaded when first drawn, kept by id and
 * destroyed after going unused for a while. On a scaled software renderer the frame is first drawn
 * into a texture of the list's size, which is then stretched over the window.
 */
#include "engine/render/SdlRenderExecutor.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {
namespace {

const Logger kRenderLog{"Render"};

SDL_Color ToSdl(const Color& color) {
  const Rgba8 c = Rgba8::From(color);
  return {c.r, c.g, c.b, c.a};
}

// An axis-aligned rectangle by its edges, in pixels.
struct Edges {
  float x0;
  float y0;
  float x1;
  float y1;

  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  Edges Intersect(const Edges& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }
  static Edges Of(const PixelRect& rect) { return {rect.x, rect.y, rect.Right(), rect.Bottom()}; }
  // The edges of the whole pixels whose centres lie inside, as the software rasteriser fills them.
  Edges Snapped() const {
    // A pixel belongs to the rectangle when its centre is at or after the left edge and before the
    // right one. An edge at 10.5 snaps to 10 and one at 10.6 to 11. Neighbours sharing an edge
    // snap it alike, so they neither overlap nor leave a gap.
    return {std::ceil(x0 - 0.5f), std::ceil(y0 - 0.5f), std::ceil(x1 - 0.5f), std::ceil(y1 - 0.5f)};
  }
  static Edges Of(const PixelBounds& bounds) {
    return {static_cast<float>(bounds.x0), static_cast<float>(bounds.y0), static_cast<float>(bounds.x1),
            static_cast<float>(bounds.y1)};
  }
};

// Texture coordinates of a point of `dest` when `region` of a texture of `size` is stretched over it, kept
// inside the region (SDL refuses coordinates outside the texture).
SDL_FPoint TexturePoint(const DrawCommand& command, Vector2 point, Vector2 size) {
  const PixelRect& d = command.dest;
  const PixelBounds& r = command.region;
  // With a region from 16 to 32 and a dest starting at 100, 64 wide, the point 132 gives 16 + 32 /
  // 64 * 16 = 24. Snapped corners can lie up to half a pixel outside dest, which the clamp
  // absorbs.
  const float u = std::clamp(r.x0 + (point.x - d.x) / d.width * r.Width(), static_cast<float>(r.x0), static_cast<float>(r.x1));
  const float v = std::clamp(r.y0 + (point.y - d.y) / d.height * r.Height(), static_cast<float>(r.y0), static_cast<float>(r.y1));
  return {u / size.x, v / size.y};
}

Vector2 SizeOf(const DrawCommand& command) {
  // Without a texture the coordinates are not used; a size of 1 just keeps the divisions valid.
  if (command.texture == nullptr) return {1, 1};
  return {static_cast<float>(std::max(command.texture->Width(), 1)),
          static_cast<float>(std::max(command.texture->Height(), 1))};
}

}  // namespace

SdlRenderExecutor::SdlRenderExecutor(SDL_Renderer* renderer) : renderer_(renderer) {
  // Kept apart from the textures by id, so neither ageing nor DropTextures destroys it.
  placeholder_ = Upload(*SpriteLibrary::MakePlaceholder().texture);
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlRenderExecutor::~SdlRenderExecutor() {
  DropTextures();
  if (placeholder_ != nullptr) SDL_DestroyTexture(placeholder_);
}

void SdlRenderExecutor::DropTextures() {
  // A null texture marks an upload that failed. Clearing the map lets it be tried again, while the
  // ids already reported stay silent.
  for (auto& [id, uploaded] : textures_) {
    if (uploaded.texture != nullptr) SDL_DestroyTexture(uploaded.texture);
  }
  textures_.clear();
  if (frameTarget_ != nullptr) SDL_DestroyTexture(frameTarget_);
  frameTarget_ = nullptr;
}

// Null means drawing straight to the window, which is the case for accelerated or unscaled
// renderers and when the texture cannot be created. The scale must be read while the window is
// still the target.
SDL_Texture* SdlRenderExecutor::FrameTarget(int width, int height) {
  float scaleX = 1;
  float scaleY = 1;
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  if (!software_ || (scaleX == 1 && scaleY == 1)) return nullptr;
  int targetWidth = 0;
  int targetHeight = 0;
  if (frameTarget_ != nullptr) SDL_QueryTexture(frameTarget_, nullptr, nullptr, &targetWidth, &targetHeight);
  // The texture is reused from frame to frame and replaced only when the list's size changes.
  if (frameTarget_ == nullptr || targetWidth != width || targetHeight != height) {
    if (frameTarget_ != nullptr) SDL_DestroyTexture(frameTarget_);
    frameTarget_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
  }
  return frameTarget_;
}

SDL_Texture* SdlRenderExecutor::Upload(const FrameBuffer& pixels) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.Width(), pixels.Height());
  if (texture == nullptr) return nullptr;
  // The pitch is the bytes in a row, four for each pixel. If the copy fails, the texture is
  // destroyed here, as nobody else would hold it.
  if (SDL_UpdateTexture(texture, nullptr, pixels.Data(), pixels.Width() * 4) != 0) {
    SDL_DestroyTexture(texture);
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

SDL_Texture* SdlRenderExecutor::TextureOf(const DrawCommand& command) {
  if (command.texture == nullptr) return nullptr;
  // One lookup both finds and creates the entry. A failed upload leaves a null entry, so it is not
  // tried again each frame but draws the placeholder until the entry is forgotten.
  auto [it, added] = textures_.try_emplace(command.textureId);
  Uploaded& uploaded = it->second;
  uploaded.lastUsed = frame_;
  if (added) {
    uploaded.texture = Upload(*command.texture);
    // The set outlives the entries, so a texture that fails again after being forgotten is not
    // reported twice.
    if (uploaded.texture == nullptr && reported_.insert(command.textureId).second) {
      kRenderLog.Error("Cannot upload a " + std::to_string(command.texture->Width()) + " x " +
                 std::to_string(command.texture->Height()) + " texture: " + SDL_GetError() +
                 "; drawing a placeholder");
    }
  }
  return uploaded.texture != nullptr ? uploaded.texture : placeholder_;
}

void SdlRenderExecutor::Execute(const DrawList& list) {
  SDL_Texture* target = FrameTarget(list.Width(), list.Height());
  // If the target cannot be set, the frame is drawn directly, without the copy below.
  if (target != nullptr && SDL_SetRenderTarget(renderer_, target) != 0) target = nullptr;
  Draw(list);
  if (target == nullptr) return;
  // The window becomes the target again before the copy; black then lies beneath the stretched
  // frame.
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, target, nullptr, nullptr);
}

void SdlRenderExecutor::Draw(const DrawList& list) {
  // Advanced before any command is drawn, so textures used now are stamped with this frame's
  // number.
  ++frame_;
  SDL_RenderSetClipRect(renderer_, nullptr);
  // These fields mirror the clip and texture in use, so they are reset together with SDL's own
  // clip.
  clipped_ = false;
  batchTexture_ = nullptr;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  // The clear covers the whole target, while the background fills just the list's size, so
  // anything beyond it stays black.
  SDL_RenderClear(renderer_);
  const SDL_Color background = ToSdl(list.Background().WithAlpha(1));
  SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
  const SDL_Rect screen{0, 0, list.Width(), list.Height()};
  SDL_RenderFillRect(renderer_, &screen);
  for (const DrawCommand& command : list.Commands()) Draw(list, command);
  // The last batch is still waiting, and must be drawn before its clip is lifted.
  Flush();
  SDL_RenderSetClipRect(renderer_, nullptr);
  ForgetUnused();
}

void SdlRenderExecutor::Draw(const DrawList& list, const DrawCommand& command) {
  if (command.tint.a <= 0) return;
  const Clip& clip = list.ClipOf(command);
  clip.Rects(rects_);
  // The command is drawn once for each rectangle of its clip. Quads are trimmed to it by their
  // edges; the other shapes cannot be, and leave the cutting to SDL's clip.
  for (const PixelBounds& rect : rects_) {
    switch (command.kind) {
      case DrawCommand::Kind::Quad: AddQuad(command, rect); break;
      case DrawCommand::Kind::Radial: {
        Vector2 points[kRadialOutlinePoints];
        const int count = RadialFillOutline(command.dest, command.fill, points);
        Use(TextureOf(command), &rect);
        AddFan(command, points, count);
        break;
      }
      case DrawCommand::Kind::Parallelogram:
        Use(TextureOf(command), &rect);
        AddParallelogram(command);
        break;
    }
  }
}

void SdlRenderExecutor::AddQuad(const DrawCommand& command, const PixelBounds& within) {
  // Also keeps TexturePoint from dividing by a zero width or height.
  if (command.dest.width <= 0 || command.dest.height <= 0) return;
  // Whole pixels, as the software rasteriser covers them: no seams between neighbouring quads either.
  Edges shown = Edges::Of(command.dest).Snapped().Intersect(Edges::Of(within));
  if (command.cropped) shown = shown.Intersect(Edges::Of(command.crop).Snapped());
  if (shown.Empty()) return;
  // The quad is already trimmed, so it needs no SDL clip, and quads with different clips can share
  // a batch.
  Use(TextureOf(command), nullptr);
  const Vector2 size = SizeOf(command);
  const SDL_Color color = ToSdl(command.tint);
  const int first = static_cast<int>(vertices_.size());
  // Texture coordinates come from the trimmed corners, so clipping cuts the image off instead of
  // squeezing it into the smaller quad.
  for (const Vector2 corner : {Vector2{shown.x0, shown.y0}, Vector2{shown.x1, shown.y0}, Vector2{shown.x1, shown.y1},
                               Vector2{shown.x0, shown.y1}}) {
    vertices_.push_back({{corner.x, corner.y}, color, TexturePoint(command, corner, size)});
  }
  // Two triangles share the diagonal. With four vertices already in the batch, the indices are 4,
  // 5, 6 and 4, 6, 7.
  for (const int index : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + index);
}

void SdlRenderExecutor::AddFan(const DrawCommand& command, const Vector2* points, int count) {
  // Fewer than three points enclose no area.
  if (count < 3) return;
  const Vector2 size = SizeOf(command);
  const SDL_Color color = ToSdl(command.tint);
  const int first = static_cast<int>(vertices_.size());
  for (int i = 0; i < count; ++i) {
    vertices_.push_back({{points[i].x, points[i].y}, color, TexturePoint(command, points[i], size)});
  }
  // Every triangle starts at the first point: five points give (0, 1, 2), (0, 2, 3) and (0, 3, 4).
  // The outline must therefore be fully visible from that point.
  for (int i = 1; i + 1 < count; ++i) {
    for (const int index : {0, i, i + 1}) indices_.push_back(first + index);
  }
}

void SdlRenderExecutor::AddParallelogram(const DrawCommand& command) {
  const Vector2 size = SizeOf(command);
  const PixelBounds& r = command.region;
  const SDL_Color color = ToSdl(command.tint);
  const int first = static_cast<int>(vertices_.size());
  const Vector2 corners[] = {command.origin, command.origin + command.axisU, command.origin + command.axisU + command.axisV,
                             command.origin + command.axisV};
  // Listed in the same order as the corners, since both are paired by index: along U first, then
  // V.
  const SDL_FPoint uvs[] = {{r.x0 / size.x, r.y0 / size.y},
                            {r.x1 / size.x, r.y0 / size.y},
                            {r.x1 / size.x, r.y1 / size.y},
                            {r.x0 / size.x, r.y1 / size.y}};
  for (int i = 0; i < 4; ++i) vertices_.push_back({{corners[i].x, corners[i].y}, color, uvs[i]});
  for (const int index : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + index);
}

// Must be called before a command adds its vertices, as it may flush those already gathered. The
// stored clip counts only while clipped_ is set; otherwise it is left over from earlier.
void SdlRenderExecutor::Use(SDL_Texture* texture, const PixelBounds* clip) {
  const bool sameClip = clip == nullptr ? !clipped_ : clipped_ && *clip == clip_;
  if (texture == batchTexture_ && sameClip) return;
  // The waiting triangles belong to the old texture and clip, so they are drawn before either
  // changes.
  Flush();
  batchTexture_ = texture;
  if (sameClip) return;
  clipped_ = clip != nullptr;
  if (clipped_) {
    clip_ = *clip;
    const SDL_Rect rect = ToSdl(clip_);
    SDL_RenderSetClipRect(renderer_, &rect);
  } else {
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
}

void SdlRenderExecutor::Flush() {
  if (!indices_.empty()) {
    SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
  }
  // Clearing keeps the capacity, so later batches can reuse the memory.
  vertices_.clear();
  indices_.clear();
}

void SdlRenderExecutor::ForgetUnused() {
  // The search through the textures runs on every 60th frame only, so an unused texture may stay
  // somewhat longer than the limit.
  if (frame_ % 60 != 0) return;
  std::erase_if(textures_, [this](const auto& entry) {
    if (frame_ - entry.second.lastUsed <= kUnusedFramesKept) return false;
    // The map holds plain pointers, so the texture is destroyed here before its entry goes.
    if (entry.second.texture != nullptr) SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

}  // namespace engine
