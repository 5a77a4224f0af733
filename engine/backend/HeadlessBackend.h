#pragma once

#include "engine/backend/Backend.h"

namespace engine {

// No window: a screen of a given size, a clipboard in memory, and frames rendered only when asked for
// (screenshots). Input comes from whoever feeds the input sink (the script runner).
class HeadlessBackend final : public Backend {
 public:
  HeadlessBackend(int width, int height);

  int ScreenWidth() const override { return width_; }
  int ScreenHeight() const override { return height_; }
  bool PumpEvents() override { return true; }
  bool ShowsFrames() const override { return false; }
  void Present(const DrawList&) override {}
  std::string ClipboardText() const override { return clipboard_; }
  void SetClipboardText(std::string_view text) override { clipboard_ = text; }

 private:
  int width_;
  int height_;
  std::string clipboard_;
};

}  // namespace engine
