/*
 * Finds the two font files, opens them through SDL2_ttf, and measures and rasterises text with
 * them. The text methods get their font from Face, which opens a size on first use and keeps it in
 * faces_ until the library is destroyed. TTF_Init has to come before the first face and TTF_Quit
 * after the last one is closed. A missing or unreadable font throws, while text that cannot be
 * measured or rendered gives 0 or an empty image.
 */
#include "engine/render/FontLibrary.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Utf8.h"

namespace engine {

FontFiles FontFiles::Locate(GetEnvFunction getEnv) {
  const char* variable = getEnv(kFolderVariable);
  // A variable that is set but empty counts as unset.
  const std::filesystem::path folder = variable != nullptr && *variable != '\0' ? variable : kDefaultFolder;
  FontFiles files{folder / "DejaVuSans.ttf", folder / "DejaVuSans-Bold.ttf"};
  for (const auto& file : {files.regular, files.bold}) {
    if (!std::filesystem::is_regular_file(file)) {
      throw FontError("Font file " + file.string() + " not found: install fonts-dejavu-core or point " +
                      kFolderVariable + " at a folder holding DejaVuSans.ttf and DejaVuSans-Bold.ttf");
    }
  }
  return files;
}

FontFiles FontFiles::Locate() { return Locate(GetEnv); }

FontLibrary::FontLibrary(FontFiles files) : files_(std::move(files)) {
  if (TTF_Init() != 0) throw FontError(std::string("Cannot start SDL2_ttf: ") + TTF_GetError());
  try {
    // Open both faces now so that a bad file fails at start-up, not at the first text.
    Face(32, false);
    Face(32, true);
  } catch (...) {
    // A constructor that throws never reaches the destructor, so whatever was opened is released
    // here: if the bold file is bad, the regular face is already in the map.
    for (auto& [key, face] : faces_) TTF_CloseFont(face);
    TTF_Quit();
    throw;
  }
}

FontLibrary::~FontLibrary() {
  for (auto& [key, face] : faces_) TTF_CloseFont(face);
  TTF_Quit();
}

_TTF_Font* FontLibrary::Face(int size, bool bold) {
  // Clamped before the key is made, so sizes 0 and -5 share the entry of size 1 and 600 shares
  // that of 512.
  size = std::clamp(size, kMinSize, kMaxSize);
  const auto key = std::make_pair(size, bold);
  if (auto it = faces_.find(key); it != faces_.end()) return it->second;
  const std::filesystem::path& file = bold ? files_.bold : files_.regular;
  TTF_Font* face = TTF_OpenFont(file.c_str(), size);
  // Thrown before the map is touched, so faces_ holds no null pointers.
  if (face == nullptr) throw FontError("Cannot open font " + file.string() + ": " + TTF_GetError());
  faces_.emplace(key, face);
  return face;
}

int FontLibrary::Width(std::string_view utf8, int size, bool bold) {
  if (utf8.empty()) return 0;
  int width = 0;
  int height = 0;
  // SDL2_ttf wants a terminated string, which a string_view does not promise, hence the copy.
  if (TTF_SizeUTF8(Face(size, bold), std::string(utf8).c_str(), &width, &height) != 0) return 0;
  return width;
}

int FontLibrary::Ascent(int size, bool bold) { return TTF_FontAscent(Face(size, bold)); }

int FontLibrary::LineHeight(int size, bool bold) { return TTF_FontLineSkip(Face(size, bold)); }

std::u32string FontLibrary::MissingGlyphs(std::string_view utf8, bool bold) {
  // Reuses the size the constructor opened.
  TTF_Font* face = Face(32, bold);
  std::u32string missing;
  for (char32_t code : DecodeUtf8(utf8)) {
    // A line break needs no glyph. A character missing twice is listed twice.
    if (code != U'\n' && TTF_GlyphIsProvided32(face, static_cast<Uint32>(code)) == 0) missing += code;
  }
  return missing;
}

FrameBuffer FontLibrary::Render(std::string_view utf8, int size, bool bold) {
  if (utf8.empty()) return {};
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(Face(size, bold), std::string(utf8).c_str(), SDL_Color{255, 255, 255, 255});
  if (rendered == nullptr) return {};
  // Blended text comes as ARGB8888, so the channels are reordered to match FrameBuffer before the
  // bytes are copied.
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);  // RGBA bytes
  SDL_FreeSurface(rendered);
  if (surface == nullptr) return {};
  FrameBuffer image(surface->w, surface->h);
  // Copied row by row because a surface's pitch may be wider than its pixels.
  for (int y = 0; y < surface->h; ++y) {
    std::memcpy(image.Row(y), static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch,
                static_cast<std::size_t>(surface->w) * 4);
  }
  SDL_FreeSurface(surface);
  return image;
}

}  // namespace engine
