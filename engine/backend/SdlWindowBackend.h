#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/backend/Backend.h"
#include "engine/render/SdlFrameExecutor.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace engine {

class Engine;
class InputSink;

class WindowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An SDL2 window showing the screen's frames scaled to fit the desktop (portrait, letterboxed when the
// window's shape differs): drawn by SDL's accelerated renderer where the system has one, with vsync and
// batched draws; otherwise rasterised in software, only where the frame changed, and streamed through SDL's
// software renderer. A lost renderer (device reset) uploads its textures again; resizing, exposing or
// restoring the window, input and lost targets mark the scene changed so that the next frame is drawn (whole
// where the window lost it). The mouse acts as touch (left button = primary pointer, in screen pixels), keys
// and typed text go to the input sink; minimising pauses the engine, focus changes are reported, closing
// asks the engine to quit.
class SdlWindowBackend final : public Backend {
 public:
  // Throws WindowError (suggesting --headless) when no window can be opened, e.g. without a display.
  SdlWindowBackend(int width, int height, Engine& engine, InputSink& input, const std::string& title = "mordane");
  ~SdlWindowBackend() override;
  SdlWindowBackend(const SdlWindowBackend&) = delete;
  SdlWindowBackend& operator=(const SdlWindowBackend&) = delete;

  int ScreenWidth() const override { return width_; }
  int ScreenHeight() const override { return height_; }
  bool PumpEvents() override;
  bool ShowsFrames() const override { return true; }
  void Present(const DrawList& frame) override;
  std::string ClipboardText() const override;
  void SetClipboardText(std::string_view text) override;

  // Lowercase key names of the input sink ("ctrl", "a", "return"); empty for keys it does not name.
  static std::string KeyName(int keycode);

 private:
  void Release();
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(const SDL_Event& event);

  int width_;
  int height_;
  Engine& engine_;
  InputSink& input_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlFrameExecutor> executor_;
  bool started_ = false;
  bool quit_ = false;
};

}  // namespace engine
