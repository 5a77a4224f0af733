#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/FrameBuffer.h"

namespace engine {

// Executes a draw list into a frame buffer of its size, pixel by pixel: the renderer of headless
// screenshots. Magnified images are sampled bilinearly, others by the nearest pixel.
class SoftwareRasteriser {
 public:
  // Resizes `target` to the list's size when they differ.
  static void Execute(const DrawList& list, FrameBuffer& target);
  // Draws the list again inside `area` of `target`, a frame of its size, leaving the rest as it was: the
  // pixels come out as Execute draws them.
  static void ExecuteWithin(const DrawList& list, FrameBuffer& target, const PixelBounds& area);

 private:
  static void Draw(const DrawList& list, const DrawCommand& command, FrameBuffer& target, const PixelBounds& area);
};

// Draws `region` of `source` onto the parallelogram `origin + u * axisU + v * axisV` (u and v from 0 to
// 1, u along the region's rows, v down its columns), sampling the nearest pixel.
void DrawParallelogram(FrameBuffer& target, const FrameBuffer& source, const PixelBounds& region, Vector2 origin,
                       Vector2 axisU, Vector2 axisV, const Color& tint, const Clip& clip);

}  // namespace engine
