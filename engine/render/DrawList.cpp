/*
 * Records one frame as an ordered list of draw commands that name their clips by index, and works
 * out which pixels a command may touch. Clear starts a frame and puts the whole-screen clip at
 * index 0, so it has to run before commands are added or Reach is asked. AddClip hands out the
 * index that later commands store. The adders share Add for the common fields, then fill in those
 * of their own kind. Commands point at their textures and copy no pixels.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>
#include <limits>

namespace engine {

PixelBounds ParallelogramCover(Vector2 origin, Vector2 axisU, Vector2 axisV) {
  return PixelBounds::Covering(PixelRect::AroundParallelogram(origin, axisU, axisV));
}

PixelBounds DrawList::Reach(const DrawCommand& command) const {
  // A clip's bounds may be larger than the frame, so the frame cuts them too. Holes are ignored,
  // which makes the result an upper limit on what is drawn.
  const PixelBounds within = ClipOf(command).Bounds().Intersect({0, 0, width_, height_});
  if (command.kind == DrawCommand::Kind::Parallelogram) {
    // Returns before the crop is looked at: only AddCroppedQuad sets one, and it adds quads.
    return ParallelogramCover(command.origin, command.axisU, command.axisV).Intersect(within);
  }
  const PixelBounds shape = PixelBounds::Covering(command.dest).Intersect(within);
  return command.cropped ? shape.Intersect(PixelBounds::Covering(command.crop)) : shape;
}

void DrawList::Clear(int width, int height) {
  width_ = width;
  height_ = height;
  background_ = Color::Black();
  commands_.clear();
  clips_.clear();
  // Keeps clips_ from being empty, so kWholeScreen is a valid index and AddClip can take size() -
  // 1.
  clips_.emplace_back(PixelBounds{0, 0, width, height});
}

std::uint16_t DrawList::AddClip(const Clip& clip) {
  // Past the last index every further clip folds into the last one: too many masks to tell apart.
  if (clips_.size() > std::numeric_limits<std::uint16_t>::max()) return static_cast<std::uint16_t>(clips_.size() - 1);
  // At most 65536 clips are stored, so the index answered, 65535 at the highest, fits in 16 bits.
  clips_.push_back(clip);
  return static_cast<std::uint16_t>(clips_.size() - 1);
}

// The reference points into commands_ and holds only until the next command is added, which may
// move the storage.
DrawCommand& DrawList::Add(DrawCommand::Kind kind, const FrameBuffer* texture, const Color& tint, std::uint16_t clip) {
  DrawCommand& command = commands_.emplace_back();
  command.kind = kind;
  command.clip = clip;
  command.texture = texture;
  // The id tells apart two images that had the same address in different frames when lists are
  // compared. Buffer ids start at 1, so 0 stands for no texture.
  command.textureId = texture != nullptr ? texture->Id() : 0;
  command.tint = tint;
  return command;
}

void DrawList::AddSolid(const PixelRect& dest, const Color& color, std::uint16_t clip) {
  Add(DrawCommand::Kind::Quad, nullptr, color, clip).dest = dest;
}

void DrawList::AddQuad(const FrameBuffer& texture, const PixelBounds& region, const PixelRect& dest,
                       const Color& tint, std::uint16_t clip) {
  DrawCommand& command = Add(DrawCommand::Kind::Quad, &texture, tint, clip);
  command.region = region;
  command.dest = dest;
}

void DrawList::AddCroppedQuad(const FrameBuffer& texture, const PixelBounds& region, const PixelRect& dest,
                              const PixelRect& crop, const Color& tint, std::uint16_t clip) {
  AddQuad(texture, region, dest, tint, clip);
  // AddQuad has just appended the command, so back() is the one to crop.
  commands_.back().cropped = true;
  commands_.back().crop = crop;
}

void DrawList::AddRadial(const FrameBuffer& texture, const PixelBounds& region, const PixelRect& dest,
                         const FillSpec& fill, const Color& tint, std::uint16_t clip) {
  DrawCommand& command = Add(DrawCommand::Kind::Radial, &texture, tint, clip);
  command.region = region;
  command.dest = dest;
  command.fill = fill;
}

void DrawList::AddParallelogram(const FrameBuffer& texture, const PixelBounds& region, Vector2 origin, Vector2 axisU,
                                Vector2 axisV, const Color& tint) {
  DrawCommand& command = Add(DrawCommand::Kind::Parallelogram, &texture, tint, kWholeScreen);
  command.region = region;
  command.origin = origin;
  command.axisU = axisU;
  command.axisV = axisV;
}

}  // namespace engine
