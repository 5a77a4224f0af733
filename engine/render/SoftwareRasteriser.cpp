/*
 * Draws a list's commands in order into a frame buffer, either over the whole frame or inside one
 * area of it. Both entry points clear to the background first and hand each command to Draw, which
 * works out the clip and picks the drawing routine. Since commands blend over what is already
 * there, the clear and the order of the list decide the result.
 */
#include "engine/render/SoftwareRasteriser.h"

#include <cmath>

namespace engine {

void SoftwareRasteriser::Execute(const DrawList& list, FrameBuffer& target) {
  if (target.Width() != list.Width() || target.Height() != list.Height()) {
    target = FrameBuffer(list.Width(), list.Height());
  }
  target.Clear(list.Background());
  for (const DrawCommand& command : list.Commands()) Draw(list, command, target, target.Bounds());
}

void SoftwareRasteriser::ExecuteWithin(const DrawList& list, FrameBuffer& target, const PixelBounds& area) {
  const PixelBounds within = area.Intersect(target.Bounds());
  // An area wholly off the target ends here, before anything is cleared.
  if (within.Empty()) return;
  target.Clear(list.Background(), within);
  for (const DrawCommand& command : list.Commands()) {
    // Skipping a command by its reach saves time only; the clip in Draw is what keeps pixels
    // inside the area.
    if (list.Reach(command).Overlaps(within)) Draw(list, command, target, within);
  }
}

void SoftwareRasteriser::Draw(const DrawList& list, const DrawCommand& command, FrameBuffer& target,
                              const PixelBounds& area) {
  const Clip& listClip = list.ClipOf(command);
  // The area narrows the clip and never the destination rectangle. Sampling positions come from
  // the full rectangle, so a partial redraw picks the same source pixels as a whole one.
  const Clip clip = (command.cropped ? listClip.Narrowed(command.crop) : listClip).Within(area);
  switch (command.kind) {
    case DrawCommand::Kind::Quad:
      // Only a quad may come without a texture; the other kinds dereference theirs.
      if (command.texture == nullptr) {
        target.FillRect(command.dest, command.tint, clip);
      } else {
        target.DrawImage(*command.texture, command.region, command.dest, command.tint, clip);
      }
      break;
    case DrawCommand::Kind::Radial:
      DrawRadialFill(target, *command.texture, command.region, command.dest, command.fill, command.tint, clip);
      break;
    case DrawCommand::Kind::Parallelogram:
      DrawParallelogram(target, *command.texture, command.region, command.origin, command.axisU, command.axisV,
                        command.tint, clip);
      break;
  }
}

void DrawParallelogram(FrameBuffer& target, const FrameBuffer& source, const PixelBounds& region, Vector2 origin,
                       Vector2 axisU, Vector2 axisV, const Color& tint, const Clip& clip) {
  const float determinant = axisU.x * axisV.y - axisU.y * axisV.x;
  // Parallel or zero-length axes span no surface, and the inversion below would divide by nearly
  // zero.
  if (std::fabs(determinant) < 1e-6f || region.Empty()) return;
  const Rgba8 t = Rgba8::From(tint);
  if (t.a == 0) return;
  const PixelBounds area = ParallelogramCover(origin, axisU, axisV).Intersect(target.Bounds());
  clip.ForEachSpan(area, [&](int y, int x0, int x1) {
    for (int x = x0; x < x1; ++x) {
      // Invert the 2x2 map from (u, v) to screen offsets.
      const float dx = x + 0.5f - origin.x;
      const float dy = y + 0.5f - origin.y;
      const float u = (dx * axisV.y - dy * axisV.x) / determinant;
      const float v = (axisU.x * dy - axisU.y * dx) / determinant;
      // The cover holds pixels outside the slanted edges too, and these are passed over here.
      if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
      // With region.x0 10 and a width of 4, u 0.6 gives 10 + 2 = column 12. The min keeps the
      // sample inside the region, away from its neighbours in a shared texture.
      const int sx = std::min(region.x0 + static_cast<int>(u * region.Width()), region.x1 - 1);
      const int sy = std::min(region.y0 + static_cast<int>(v * region.Height()), region.y1 - 1);
      const Rgba8 p = source.At(sx, sy);
      // Each product of two bytes is scaled back by 255, so a full tint changes nothing, and alpha
      // 200 under a tint alpha of 128 becomes 100.
      FrameBuffer::Blend(target.Row(y) + x * 4, p.r * t.r / 255, p.g * t.g / 255, p.b * t.b / 255, p.a * t.a / 255);
    }
  });
}

}  // namespace engine
