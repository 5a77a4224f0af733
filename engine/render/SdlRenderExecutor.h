#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <SDL2/SDL_render.h>

#include "engine/render/DrawList.h"
#include "engine/render/SdlFrameExecutor.h"

namespace engine {

// Executes a draw list on an SDL renderer (the window's, or a software one drawing into a surface): every
// command becomes triangles for SDL_RenderGeometry, batched while they share a texture. SDL's software
// renderer, scaling triangles that share an edge, leaves gaps between them; when it scales (a window smaller
// or larger than the screen) the frame is drawn unscaled into a texture and that is scaled onto the window. Textures are
// uploaded the first time they are drawn and kept while they go on being drawn; a texture that cannot be
// uploaded draws the placeholder and is reported once. Masks crop the quads' geometry; radial fills and
// world shapes use the renderer's clip rectangle. Main thread only.
class SdlRenderExecutor final : public SdlFrameExecutor {
 public:
  // The renderer must outlive the executor.
  explicit SdlRenderExecutor(SDL_Renderer* renderer);
  ~SdlRenderExecutor() override;
  SdlRenderExecutor(const SdlRenderExecutor&) = delete;
  SdlRenderExecutor& operator=(const SdlRenderExecutor&) = delete;

  // Clears the target and draws the list; presenting is the caller's.
  void Execute(const DrawList& list) override;
  void DropTextures() override;
  std::size_t UploadedTextures() const { return textures_.size(); }

  // Drawn this many frames without a texture, an uploaded one is let go.
  static constexpr std::uint64_t kUnusedFramesKept = 300;

 private:
  struct Uploaded {
    SDL_Texture* texture = nullptr;  // null when it could not be uploaded
    std::uint64_t lastUsed = 0;
  };
  void Draw(const DrawList& list);
  void Draw(const DrawList& list, const DrawCommand& command);
  // The texture to draw a frame into, or null to draw straight onto the renderer's output.
  SDL_Texture* FrameTarget(int width, int height);
  void AddQuad(const DrawCommand& command, const PixelBounds& within);
  void AddFan(const DrawCommand& command, const Vector2* points, int count);
  void AddParallelogram(const DrawCommand& command);
  // Starts a new batch when the texture or the clip rectangle changes.
  void Use(SDL_Texture* texture, const PixelBounds* clip);
  void Flush();
  SDL_Texture* TextureOf(const DrawCommand& command);
  SDL_Texture* Upload(const FrameBuffer& pixels);
  void ForgetUnused();

  SDL_Renderer* renderer_;
  bool software_ = false;
  SDL_Texture* frameTarget_ = nullptr;
  std::unordered_map<std::uint64_t, Uploaded> textures_;
  std::unordered_set<std::uint64_t> reported_;
  SDL_Texture* placeholder_ = nullptr;
  std::uint64_t frame_ = 0;
  // The batch being gathered.
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  SDL_Texture* batchTexture_ = nullptr;
  bool clipped_ = false;
  PixelBounds clip_;
  std::vector<PixelBounds> rects_;
};

}  // namespace engine
