#pragma once

#include <string>
#include <string_view>

#include "engine/render/DrawList.h"

namespace engine {

// Where the game runs: a window, or nothing (headless). A backend sets the screen size the UI and the
// cameras see, polls the platform's events between frames, and shows rendered frames.
class Backend {
 public:
  Backend();
  virtual ~Backend();
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;
  // The backend the game runs on (the latest one made that still exists), for services such as the
  // clipboard; null when none exists (most tests).
  static Backend* CurrentOrNull();

  virtual int ScreenWidth() const = 0;
  virtual int ScreenHeight() const = 0;
  // Polls the platform's events into the input and the engine; false when the platform asks to stop.
  virtual bool PumpEvents() = 0;
  // True when frames are shown (so they must be built); false when frames render only on request.
  virtual bool ShowsFrames() const = 0;
  // Draws the frame and shows it.
  virtual void Present(const DrawList& frame) = 0;

  virtual std::string ClipboardText() const = 0;
  virtual void SetClipboardText(std::string_view text) = 0;

 protected:
  // Tells the UI screen and the world viewport the size.
  static void ApplyScreenSize(int width, int height);
};

}  // namespace engine
