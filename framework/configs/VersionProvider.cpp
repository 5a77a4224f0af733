/*
 * Decides at start-up whether the running version is newer than the stored one, comparing major,
 * minor and build as numbers, so 1.10.0 exceeds 1.9.0.
 */
#include "framework/configs/VersionProvider.h"

#include <charconv>

namespace Corvath::Configs {
namespace {

int ParsePiece(std::string_view piece) {
  int number = 0;
  const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
  // Trailing characters, an empty piece or an overflowing number all give 0.
  return error == std::errc() && end == piece.data() + piece.size() ? number : 0;
}

}  // namespace

void VersionProvider::Initialize() {
  current_ = ParseVersionString(applicationVersion_);
  isNewVersion_ = !preferences_.HasKey(Key) || current_ > ParseVersionString(preferences_.GetString(Key));
  // Must follow the comparison, which would otherwise find the running version already stored.
  preferences_.SetString(Key, applicationVersion_);
  preferences_.Save();
}

AppVersion ParseAppVersion(std::string_view text) {
  int pieces[3] = {0, 0, 0};
  for (int index = 0; index < 3 && !text.empty(); ++index) {
    const std::size_t dot = text.find('.');
    pieces[index] = ParsePiece(text.substr(0, dot));
    // Without a further dot the text empties and ends the loop: "1.12" gives 1, 12, 0.
    text = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
  }
  return {pieces[0], pieces[1], pieces[2]};
}

}  // namespace Corvath::Configs
