#include "engine/backend/SdlWindowBackend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/input/InputSink.h"
#include "engine/loop/Engine.h"
#include "engine/loop/SceneChanges.h"

namespace engine {
namespace {

// The largest size of the screen's shape that fits 90% of the desktop, never larger than the screen.
SDL_Point WindowSize(int width, int height) {
  SDL_Rect usable{0, 0, width, height};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {width, height};
  const double scale = std::min({1.0, 0.9 * usable.w / width, 0.9 * usable.h / height});
  return {std::max(1, static_cast<int>(width * scale)), std::max(1, static_cast<int>(height * scale))};
}

const char* const kHeadlessHint = ". Without a display, run `mordane --headless`.";

// SDL falls back to drivers that open no visible window; they count as no display unless asked for.
bool IsInvisibleDriver(const char* driver) {
  const std::string name = driver != nullptr ? driver : "";
  const char* requested = SDL_getenv("SDL_VIDEODRIVER");
  return (name == "offscreen" || name == "dummy") && (requested == nullptr || name != requested);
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

std::string Lowercase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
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
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  // SDL leaves batching off when a driver is picked by name (SDL_RENDER_DRIVER): queued draws are many
  // times cheaper batched.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (window_ != nullptr) {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  }
  if (renderer_ == nullptr && window_ != nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_ != nullptr) {
    // The logical size letterboxes the frame and maps mouse positions back to screen pixels.
    SDL_RenderSetLogicalSize(renderer_, width, height);
    executor_ = std::make_unique<SdlRenderExecutor>(renderer_);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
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
    case SDL_RENDER_TARGETS_RESET: SceneChanges::Mark(); break;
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
    case SDL_WINDOWEVENT_RESTORED: SceneChanges::Mark(); break;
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
  return Lowercase(SDL_GetKeyName(keycode));
}

}  // namespace engine
