/*
 * Turns text with bold, italic, colour and size tags into runs of uniformly styled text. Scan
 * walks the markup and hands plain stretches and recognised tags, in order, to Parser, which keeps
 * a stack of open styles and gives each stretch the style on top. Whatever is not a valid tag
 * stays in the text as written, so no input is rejected. Tags hold views into the markup, while
 * the runs own their text.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <charconv>
#include <utility>

namespace engine {
namespace {

enum class TagKind { Bold, Italic, Color, Size };

struct Tag {
  TagKind kind;
  bool closing = false;
  std::string_view value;
};

std::optional<TagKind> KindOf(std::string_view name) {
  if (name == "b") return TagKind::Bold;
  if (name == "i") return TagKind::Italic;
  if (name == "color") return TagKind::Color;
  if (name == "size") return TagKind::Size;
  return std::nullopt;
}

std::string_view Unquote(std::string_view value) {
  // Both ends must carry the same quote; a value with mismatched quotes is left whole and then
  // fails as a colour or size.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

std::optional<float> ParseSize(std::string_view value) {
  float size = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
  // The whole value must be a number above zero, so 20px is refused.
  if (error != std::errc() || end != value.data() + value.size() || size <= 0) return std::nullopt;
  return size;
}

// `body` is what lies between '<' and '>'.
std::optional<Tag> ParseTag(std::string_view body) {
  Tag tag{};
  if (!body.empty() && body.front() == '/') {
    tag.closing = true;
    body.remove_prefix(1);
  }
  const auto equals = body.find('=');
  const auto kind = KindOf(body.substr(0, equals));
  if (!kind) return std::nullopt;
  tag.kind = *kind;
  const bool takesValue = *kind == TagKind::Color || *kind == TagKind::Size;
  // Closing tags and the bold and italic ones take no value, so b=1 or /color=red makes the tag
  // plain text.
  if (tag.closing || !takesValue) return equals == std::string_view::npos ? std::optional(tag) : std::nullopt;
  if (equals == std::string_view::npos) return std::nullopt;
  tag.value = Unquote(body.substr(equals + 1));
  // Checked here so that Parser::Apply can dereference the parsed value without testing it again.
  const bool valid = *kind == TagKind::Color ? RichText::ParseColor(tag.value).has_value()
                                             : ParseSize(tag.value).has_value();
  return valid ? std::optional(tag) : std::nullopt;
}

class Parser {
 public:
  // The kind given to the base entry is never compared, because Close stops before index 0; the
  // stack therefore never runs empty.
  explicit Parser(const TextStyle& base) { styles_.push_back({base, TagKind::Bold}); }

  // Applies a tag; false when it closes nothing open (then it is plain text).
  bool Apply(const Tag& tag) {
    if (tag.closing) return Close(tag.kind);
    // Starts from a copy of the innermost style, so a nested tag changes one property and inherits
    // the rest.
    TextStyle style = styles_.back().first;
    switch (tag.kind) {
      case TagKind::Bold: style.bold = true; break;
      case TagKind::Italic: style.italic = true; break;
      case TagKind::Color: style.color = *RichText::ParseColor(tag.value); break;
      case TagKind::Size: style.size = *ParseSize(tag.value); break;
    }
    styles_.emplace_back(style, tag.kind);
    return true;
  }

  void Append(std::string_view text) {
    if (text.empty()) return;
    const TextStyle& style = styles_.back().first;
    if (!runs_.empty()) {
      TextRun& last = runs_.back();
      // Joins text of equal style, so a tag pair with nothing inside does not split the text
      // around it into two runs.
      if (last.color == style.color && last.size == style.size && last.bold == style.bold && last.italic == style.italic) {
        last.text.append(text);
        return;
      }
    }
    runs_.push_back({std::string(text), style.color, style.size, style.bold, style.italic});
  }

  std::vector<TextRun> Take() { return std::move(runs_); }

 private:
  bool Close(TagKind kind) {
    // The innermost open tag of that kind closes, with anything opened inside it.
    for (std::size_t i = styles_.size(); i-- > 1;) {
      if (styles_[i].second != kind) continue;
      // Drops the tag and all opened after it: when bold closes over a still open italic, both
      // end, and a later closing italic tag finds nothing and stays as text.
      styles_.resize(i);
      return true;
    }
    return false;
  }

  std::vector<std::pair<TextStyle, TagKind>> styles_;  // the first entry is the base style
  std::vector<TextRun> runs_;
};

template <class OnText, class OnTag>
void Scan(std::string_view markup, OnText&& onText, OnTag&& onTag) {
  std::size_t textStart = 0;
  std::size_t at = 0;
  while (at < markup.size()) {
    const std::size_t open = markup.find('<', at);
    if (open == std::string_view::npos) break;
    const std::size_t close = markup.find('>', open + 1);
    if (close == std::string_view::npos) break;
    const auto tag = ParseTag(markup.substr(open + 1, close - open - 1));
    if (tag) {
      // The text before the tag goes out first, while the style it was written in is still on top.
      onText(markup.substr(textStart, open - textStart));
      if (onTag(*tag)) {
        textStart = at = close + 1;
        continue;
      }
      // The text before this point has already been delivered, so the next stretch must begin at
      // the tag itself.
      textStart = open;  // a stray closing tag stays as text
    }
    // Resumes just after the '<' and not after the '>', since a real tag may start in between, as
    // in "a < b <b>c".
    at = open + 1;
  }
  // Also delivers a last '<' that has no '>' after it.
  onText(markup.substr(textStart));
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<Color> ParseHexColor(std::string_view hex) {
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  // Alpha starts at 255, so six digits give an opaque colour and eight replace it.
  std::array<std::uint8_t, 4> bytes{0, 0, 0, 255};
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int high = HexDigit(hex[i]);
    const int low = HexDigit(hex[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // The digits a5 give 10 * 16 + 5 = 165.
    bytes[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return Color::FromRgba8(bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
  if (!value.empty() && value.front() == '#') return ParseHexColor(value.substr(1));
  // The size is spelled out, so adding a name means raising the count. Names match exactly, in
  // lower case.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 22> kNamed{{
      {"aqua", "00ffff"},   {"black", "000000"}, {"blue", "0000ff"},     {"brown", "a52a2a"},  {"cyan", "00ffff"},
      {"darkblue", "0000a0"}, {"fuchsia", "ff00ff"}, {"green", "008000"}, {"grey", "808080"},  {"lightblue", "add8e6"},
      {"lime", "00ff00"},   {"magenta", "ff00ff"}, {"maroon", "800000"},   {"navy", "000080"},   {"olive", "808000"},
      {"orange", "ffa500"}, {"purple", "800080"}, {"red", "ff0000"},       {"silver", "c0c0c0"}, {"teal", "008080"},
      {"white", "ffffff"},  {"yellow", "ffff00"},
  }};
  for (const auto& [name, hex] : kNamed) {
    if (name == value) return ParseHexColor(hex);
  }
  return std::nullopt;
}

std::vector<TextRun> RichText::Parse(std::string_view markup, const TextStyle& base) {
  Parser parser(base);
  Scan(markup, [&](std::string_view text) { parser.Append(text); }, [&](const Tag& tag) { return parser.Apply(tag); });
  return parser.Take();
}

std::string RichText::StripTags(std::string_view markup) {
  std::string plain;
  // Going through Parse removes exactly the tags that would take effect and keeps stray ones as
  // text.
  for (const TextRun& run : Parse(markup, TextStyle{})) plain += run.text;
  return plain;
}

}  // namespace engine
