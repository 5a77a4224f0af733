#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/io/Environment.h"
#include "engine/render/FrameBuffer.h"

struct _TTF_Font;

namespace engine {

class FontError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The two faces text is set in.
struct FontFiles {
  std::filesystem::path regular;
  std::filesystem::path bold;

  static constexpr const char* kDefaultFolder = "/usr/share/fonts/truetype/dejavu";
  static constexpr const char* kFolderVariable = "MORDANE_FONT_DIR";
  // DejaVuSans.ttf and DejaVuSans-Bold.ttf in $MORDANE_FONT_DIR, or in the default folder. Throws
  // FontError naming the folder when either file is missing.
  static FontFiles Locate(GetEnvFunction getEnv);
  static FontFiles Locate();
};

// What text layout needs to know of a face at a size, in pixels.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  virtual int Width(std::string_view utf8, int size, bool bold) = 0;
  virtual int Ascent(int size, bool bold) = 0;
  virtual int LineHeight(int size, bool bold) = 0;
};

// SDL2_ttf faces opened at the sizes asked for, kept open. Works without a window (only TTF_Init).
// Main thread only.
class FontLibrary final : public FontMetrics {
 public:
  // Throws FontError naming the file when a face cannot be opened.
  explicit FontLibrary(FontFiles files);
  ~FontLibrary() override;
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  int Width(std::string_view utf8, int size, bool bold) override;
  int Ascent(int size, bool bold) override;
  int LineHeight(int size, bool bold) override;
  // The characters of the text that the face has no glyph for (drawn as the missing-glyph box), in order.
  std::u32string MissingGlyphs(std::string_view utf8, bool bold);
  // The text in white on transparent, for drawing tinted.
  FrameBuffer Render(std::string_view utf8, int size, bool bold);

  static constexpr int kMinSize = 1;
  static constexpr int kMaxSize = 512;

 private:
  _TTF_Font* Face(int size, bool bold);

  FontFiles files_;
  std::map<std::pair<int, bool>, _TTF_Font*> faces_;
};

}  // namespace engine
