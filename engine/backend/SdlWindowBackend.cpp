#include "engine/backend/SdlWindowBackend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/input/InputSink.h"
#include "engine/loop/Engine.h"
#include "engine/loop/SceneChanges.h"
#include "engine/render/SdlRenderExecutor.h"
#include "engine/render/SdlStreamingExecutor.h"

namespace engine {
namespace {

// The largest size of the screen's shape that fits 90% of the desktop, never larger than the screen.
SDL_Point WindowSize(int width, int height) {
  SDL_Rect usable{0, 0, width, height};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {width, height};
  const double scale = std::min({1.0, 0.9 * usable.w / width, 0.9 * usable.h / height});
  return {std::max(1, static_cast<int>(width * scale)), std::max(1, static_cast<int>(height * scale))};
}

constexpr const char* kCpuGlDrivers[] = {"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader"};

const char* const kHeadlessHint = ". Without a display, run `mordane --headless`.";

// SDL falls back to drivers that open no visible window; they count as no display unless asked for.
bool IsInvisibleDriver(const char* driver) {
  const std::string name = driver != nullptr ? driver : "";
  const char* requested = SDL_getenv("SDL_VIDEODRIVER");
  return (name == "offscreen" || name == "dummy") && (requested == nullptr || name != requested);
}

// The GL driver's own name when the renderer draws through OpenGL; empty otherwise.
std::string GlDriverName(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).find("opengl") == std::string_view::npos) {
    return {};
  }
  using GetString = const unsigned char* (*)(unsigned int);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
  return name != nullptr ? reinterpret_cast<const char*>(name) : "";
}

// A GL driver that rasterises on the CPU (a virtual display, a machine without a GPU) costs far more
// memory and time than SDL's own software renderer, so it does not count as accelerated.
bool DrawsOnTheCpu(const std::string& glDriver) {
  return std::any_of(std::begin(kCpuGlDrivers), std::end(kCpuGlDrivers),
                     [&](const char* name) { return glDriver.find(name) != std::string::npos; });
}

// Without a GPU render node every GL driver is a CPU rasteriser, and merely loading one maps tens of
// megabytes that stay mapped after it is unloaded, so such a machine goes to the software renderer at once.
bool HasGpuRenderNode() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    if (entry.path().filename().string().starts_with("renderD")) return true;
  }
  return false;
}

bool IsInput(std::uint32_t type) {
  switch (type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT: return true;
    default: return false;
  }
}

}  // namespace

SdlWindowBackend::SdlWindowBackend(int width, int height, Engine& engine, InputSink& input, const std::string& title)
    : width_(width), height_(height), engine_(engine), input_(input) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    throw WindowError(std::string("Cannot open a window: ") + SDL_GetError() + kHeadlessHint);
  }
  started_ = true;
  if (IsInvisibleDriver(SDL_GetCurrentVideoDriver())) {
    const std::string driver = SDL_GetCurrentVideoDriver();
    Release();
    throw WindowError("Cannot open a window: no display found (SDL chose its '" + driver + "' video driver)" +
                      kHeadlessHint);
  }
  const SDL_Point size = WindowSize(width, height);
  const auto createWindow = [&] {
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  };
  window_ = createWindow();
  // SDL leaves batching off when a driver is picked by name (SDL_RENDER_DRIVER): queued draws are many
  // times cheaper batched.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (window_ != nullptr && (HasGpuRenderNode() || SDL_getenv("SDL_RENDER_DRIVER") != nullptr)) {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  }
  if (const std::string glDriver = renderer_ != nullptr ? GlDriverName(renderer_) : ""; DrawsOnTheCpu(glDriver)) {
    Log::Info("The GL driver " + glDriver + " draws on the CPU: the window uses SDL's software renderer");
    // A window without GL for the software renderer.
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    SDL_DestroyWindow(window_);
    window_ = createWindow();
  }
  if (renderer_ == nullptr && window_ != nullptr) {
    // SDL would otherwise present the software frame through a hidden GL renderer of its own.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (renderer_ != nullptr) {
    // The logical size letterboxes the frame and maps mouse positions back to screen pixels.
    SDL_RenderSetLogicalSize(renderer_, width, height);
    SDL_RendererInfo info;
    const bool known = SDL_GetRendererInfo(renderer_, &info) == 0;
    if (known && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
      // SDL's software renderer draws triangles several times slower than the rasteriser, and all of them
      // every frame: the rasteriser draws what changed and SDL only copies it.
      executor_ = std::make_unique<SdlStreamingExecutor>(renderer_);
    } else {
      executor_ = std::make_unique<SdlRenderExecutor>(renderer_);
    }
    if (known) {
      Log::Info(std::string("Window renderer: ") + info.name +
                ((info.flags & SDL_RENDERER_ACCELERATED) != 0 ? " (accelerated)" : " (software)"));
    }
  }
  if (executor_ == nullptr) {
    const std::string reason = SDL_GetError();
    Release();
    throw WindowError("Cannot open a window: " + reason + kHeadlessHint);
  }
  ApplyScreenSize(width, height);
}

SdlWindowBackend::~SdlWindowBackend() { Release(); }

void SdlWindowBackend::Release() {
  executor_.reset();
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  renderer_ = nullptr;
  window_ = nullptr;
  if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  started_ = false;
}

bool SdlWindowBackend::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Handle(event);
  return !quit_;
}

void SdlWindowBackend::Handle(const SDL_Event& event) {
  if (IsInput(event.type)) SceneChanges::Mark();
  auto at = [](int x, int y) { return Vector2{static_cast<float>(x), static_cast<float>(y)}; };
  switch (event.type) {
    case SDL_QUIT:
      quit_ = true;
      engine_.RequestQuit();
      break;
    case SDL_WINDOWEVENT: HandleWindowEvent(event); break;
    case SDL_RENDER_DEVICE_RESET:
      // The textures went with the device: upload them again rather than draw freed ones.
      executor_->DropTextures();
      SceneChanges::Mark();
      break;
    case SDL_RENDER_TARGETS_RESET:
      executor_->RedrawWhole();
      SceneChanges::Mark();
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) input_.PointerDown(at(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input_.PointerUp(at(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION: input_.PointerMove(at(event.motion.x, event.motion.y)); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (event.key.repeat != 0) break;
      const std::string key = KeyName(event.key.keysym.sym);
      if (key.empty()) break;
      if (event.type == SDL_KEYDOWN) {
        input_.KeyDown(key);
      } else {
        input_.KeyUp(key);
      }
      break;
    }
    case SDL_TEXTINPUT: input_.TextInput(event.text.text); break;
    default: break;
  }
}

void SdlWindowBackend::HandleWindowEvent(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED: engine_.SetPaused(true); break;
    case SDL_WINDOWEVENT_RESTORED: engine_.SetPaused(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: engine_.SetFocused(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: engine_.SetFocused(false); break;
    default: break;
  }
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
      executor_->RedrawWhole();
      SceneChanges::Mark();
      break;
    default: break;
  }
}

void SdlWindowBackend::Present(const DrawList& frame) {
  executor_->Execute(frame);
  SDL_RenderPresent(renderer_);
}

std::string SdlWindowBackend::ClipboardText() const {
  char* text = SDL_GetClipboardText();
  std::string copy = text != nullptr ? text : "";
  SDL_free(text);
  return copy;
}

void SdlWindowBackend::SetClipboardText(std::string_view text) { SDL_SetClipboardText(std::string(text).c_str()); }

std::string SdlWindowBackend::KeyName(int keycode) {
  switch (keycode) {
    case SDLK_LCTRL:
    case SDLK_RCTRL: return "ctrl";
    case SDLK_LALT:
    case SDLK_RALT: return "alt";
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return "shift";
    default: break;
  }
  // SDL's names for the other keys are the sink's names in lowercase ("A", "Return", "Left", "Space").
  return ToLowerAscii(SDL_GetKeyName(keycode));
}

}  // namespace engine
