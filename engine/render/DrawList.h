#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Clip.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/ImageDrawing.h"
#include "engine/render/Rect.h"

namespace engine {

// One thing to draw, in screen pixels. Textures are frame buffers that stay alive and unchanged at least
// until the list has been executed; a null texture draws the tint as a solid colour.
struct DrawCommand {
  enum class Kind : std::uint8_t {
    Quad,           // `region` of the texture stretched over `dest`
    Radial,         // the part of a Quad that a radial `fill` reveals
    Parallelogram,  // `region` over origin + u * axisU + v * axisV, u and v from 0 to 1
  };
  Kind kind = Kind::Quad;
  bool cropped = false;  // also drawn only inside `crop`
  std::uint16_t clip = 0;  // index into the list's clips
  const FrameBuffer* texture = nullptr;
  std::uint64_t textureId = 0;
  PixelBounds region;
  PixelRect dest;
  PixelRect crop;
  Vector2 origin;
  Vector2 axisU;
  Vector2 axisV;
  FillSpec fill;
  Color tint;

  bool operator==(const DrawCommand&) const = default;
};

// The pixels whose centres lie inside the bounding box of the parallelogram origin + u * axisU + v * axisV.
PixelBounds ParallelogramCover(Vector2 origin, Vector2 axisU, Vector2 axisV);

// What one frame shows: a background colour, then the commands in order, each inside its clip. Built once a
// frame and executed by the window's renderer or the software rasteriser; cleared lists keep their storage,
// so rebuilding the same screen allocates nothing.
class DrawList {
 public:
  // Empties the list for a frame of `width` x `height` pixels on a black background.
  void Clear(int width, int height);
  void SetBackground(Color background) { background_ = background; }

  int Width() const { return width_; }
  int Height() const { return height_; }
  Color Background() const { return background_; }
  const std::vector<DrawCommand>& Commands() const { return commands_; }
  const Clip& ClipAt(std::uint16_t index) const { return clips_[index]; }
  const Clip& ClipOf(const DrawCommand& command) const { return clips_[command.clip]; }
  // The clip that covers the whole screen.
  static constexpr std::uint16_t kWholeScreen = 0;
  // The pixels of the frame that `command` of this list may draw on: its shape's box inside its clip's
  // bounds (and crop). It reads none of the texture's pixels.
  PixelBounds Reach(const DrawCommand& command) const;

  // Answers the index for commands drawn inside `clip`.
  std::uint16_t AddClip(const Clip& clip);
  void AddSolid(const PixelRect& dest, const Color& color, std::uint16_t clip);
  void AddQuad(const FrameBuffer& texture, const PixelBounds& region, const PixelRect& dest, const Color& tint,
               std::uint16_t clip);
  // The same, also drawn only inside `crop`.
  void AddCroppedQuad(const FrameBuffer& texture, const PixelBounds& region, const PixelRect& dest,
                      const PixelRect& crop, const Color& tint, std::uint16_t clip);
  void AddRadial(const FrameBuffer& texture, const PixelBounds& region, const PixelRect& dest, const FillSpec& fill,
                 const Color& tint, std::uint16_t clip);
  void AddParallelogram(const FrameBuffer& texture, const PixelBounds& region, Vector2 origin, Vector2 axisU,
                        Vector2 axisV, const Color& tint);

  bool operator==(const DrawList&) const = default;

 private:
  DrawCommand& Add(DrawCommand::Kind kind, const FrameBuffer* texture, const Color& tint, std::uint16_t clip);

  int width_ = 0;
  int height_ = 0;
  Color background_ = Color::Black();
  std::vector<DrawCommand> commands_;
  std::vector<Clip> clips_;
};

}  // namespace engine
