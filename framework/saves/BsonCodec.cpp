/*
 * Turns a JSON save document into BSON bytes and back. Writer walks the values recursively,
 * leaving room for each document's length and filling it in once the content is written. Reader
 * walks the bytes with a single position, checking each length before using it, and throws
 * SaveFormatError where the bytes break a rule. Both use the same type codes and the same
 * treatment of date-times, so a change to one side needs its counterpart in the other.
 */
#include "framework/saves/BsonCodec.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "framework/saves/SaveFormatError.h"
#include "framework/saves/SaveTime.h"

namespace Corvath::Saves {
namespace {

enum Type : std::uint8_t {
  Double = 0x01,
  String = 0x02,
  Document = 0x03,
  Array = 0x04,
  Boolean = 0x08,
  DateTime = 0x09,
  Null = 0x0A,
  Int32 = 0x10,
  Int64 = 0x12,
};

// Appends to the caller's buffer, so that a file's header (the IV) and the document share one buffer. The
// buffer grows in large steps and each value is copied into the room made for it; Finish trims the rest.
class Writer {
 public:
  // Capacity starts equal to the size, so the first write grows the buffer and what the caller had
  // stays in front.
  explicit Writer(engine::Bytes& out) : out_(out), data_(out.data()), size_(out.size()), capacity_(out.size()) {}

  void Finish() { out_.resize(size_); }

  void WriteDocument(const Json& value) {
    // An offset rather than a pointer, because writing the elements may move the buffer.
    const std::size_t start = Reserve();
    if (value.is_array()) {
      std::size_t index = 0;
      for (const auto& item : value) WriteElement(IndexName(index++), item);
    } else {
      for (const auto& [key, item] : value.items()) WriteElement(key, item);
    }
    Byte(0);
    // The length counts its own four bytes and the closing zero, so an empty document is 5 bytes
    // long.
    Patch(start, size_ - start);
  }

 private:
  // An array element's name is its index in decimal, written without an allocation.
  class IndexName {
   public:
    explicit IndexName(std::size_t index) {
      char* end = digits_ + sizeof digits_;
      char* begin = end;
      // Digits are filled in from the back, 10 giving '0' and then '1'; the do loop makes index 0
      // yield "0" rather than no text.
      do {
        *--begin = static_cast<char>('0' + index % 10);
        index /= 10;
      } while (index != 0);
      text_ = std::string_view(begin, static_cast<std::size_t>(end - begin));
    }
    operator std::string_view() const { return text_; }

   private:
    // Twenty digits are enough for the largest 64-bit index. The view points into this array, so
    // it must not outlive the object; the temporary in WriteDocument lives until its WriteElement
    // call returns.
    char digits_[20];
    std::string_view text_;
  };

  // Hands out the next bytes to fill and counts them as written. The pointer holds only until the
  // next call, which may grow the buffer. Since size_ never exceeds capacity_, the subtraction
  // cannot wrap.
  std::uint8_t* Room(std::size_t count) {
    if (capacity_ - size_ < count) Grow(count);
    std::uint8_t* at = data_ + size_;
    size_ += count;
    return at;
  }
  void Grow(std::size_t count) {
    // At least doubles, which keeps the total copying proportional to the output; from an empty
    // buffer a 4-byte request makes 4100 bytes.
    out_.resize(std::max(2 * capacity_, size_ + count + kMinimumGrowth));
    data_ = out_.data();
    capacity_ = out_.size();
  }
  void Append(const void* bytes, std::size_t count) { std::memcpy(Room(count), bytes, count); }
  void Byte(std::uint8_t value) { *Room(1) = value; }
  template <class T>
  void WriteLittle(T value) {
    Append(&value, sizeof(T));  // the targets are little-endian
  }
  std::size_t Reserve() {
    const std::size_t at = size_;
    WriteLittle<std::int32_t>(0);
    return at;
  }
  void Patch(std::size_t at, std::size_t length) {
    const auto value = static_cast<std::int32_t>(CheckedLength(length));
    std::memcpy(data_ + at, &value, sizeof value);
  }
  // Copied and checked in one pass: names are short.
  void WriteName(std::string_view name) {
    std::uint8_t* at = Room(name.size() + 1);
    for (const char c : name) {
      // The name ends at its first zero byte when read back, so one inside it would make the rest
      // be taken for the value.
      if (c == '\0') throw SaveFormatError("BSON names cannot hold a zero byte");
      *at++ = static_cast<std::uint8_t>(c);
    }
    *at = 0;
  }
  void WriteString(const std::string& text) {
    // The stored length includes the closing zero: "x" is written with length 2.
    WriteLittle(static_cast<std::int32_t>(CheckedLength(text.size() + 1)));
    Append(text.data(), text.size());
    Byte(0);
  }
  // BSON lengths are signed 32-bit numbers, so a larger one must be refused before the callers
  // narrow it.
  static std::size_t CheckedLength(std::size_t length) {
    if (length > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
      throw SaveFormatError("save document too large for BSON");
    }
    return length;
  }
  void Head(Type type, std::string_view name) {
    Byte(type);
    WriteName(name);
  }

  void WriteElement(std::string_view name, const Json& value) {
    switch (value.type()) {
      case Json::value_t::null:
        Head(Null, name);
        break;
      case Json::value_t::boolean:
        Head(Boolean, name);
        Byte(value.get<bool>() ? 1 : 0);
        break;
      case Json::value_t::number_float:
        Head(Double, name);
        WriteLittle(value.get<double>());
        break;
      case Json::value_t::number_integer:
      case Json::value_t::number_unsigned:
        WriteInteger(name, value);
        break;
      case Json::value_t::string:
        WriteText(name, value.get_ref<const std::string&>());
        break;
      case Json::value_t::object:
      case Json::value_t::array:
        Head(value.is_array() ? Array : Document, name);
        WriteDocument(value);
        break;
      case Json::value_t::binary:
      case Json::value_t::discarded:
        throw SaveFormatError(std::string("a ") + value.type_name() + " value has no place in a save");
    }
  }
  void WriteInteger(std::string_view name, const Json& value) {
    // Checked while still unsigned, because converting a larger value to int64 would turn it
    // negative.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()) {
      throw SaveFormatError("integer " + value.dump() + " does not fit a BSON int64");
    }
    const auto number = value.get<std::int64_t>();
    if (number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max()) {
      Head(Int32, name);
      WriteLittle(static_cast<std::int32_t>(number));
    } else {
      Head(Int64, name);
      WriteLittle(number);
    }
  }
  void WriteText(std::string_view name, const std::string& text) {
    // Text becomes a date-time only in the exact form the reader produces again;
    // "2024-05-01T12:30:00Z", without milliseconds, stays a string and so keeps its spelling.
    if (IsCanonicalUtcTime(text)) {
      Head(DateTime, name);
      WriteLittle<std::int64_t>(ParseUtcTime(text).time_since_epoch().count());
      return;
    }
    Head(String, name);
    WriteString(text);
  }
  static constexpr std::size_t kMinimumGrowth = 4096;

  engine::Bytes& out_;
  std::uint8_t* data_;
  std::size_t size_;      // the bytes written
  std::size_t capacity_;  // the buffer's length, zero bytes past size_
};

class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  Json ReadRoot() {
    Json root = ReadDocument(false, 0);
    if (position_ != bytes_.size()) Fail("bytes after the document");
    return root;
  }

 private:
  // Limits the recursion that nested input can cause; the root is depth 0, so 128 levels below it
  // are still read.
  static constexpr int MaxDepth = 128;

  [[noreturn]] void Fail(std::string_view what) const {
    throw SaveFormatError("malformed BSON at byte " + std::to_string(position_) + ": " + std::string(what));
  }
  void Need(std::size_t count) const {
    // Compared with the bytes left rather than by adding to the position, so a huge count cannot
    // overflow the sum.
    if (count > bytes_.size() - position_) Fail("unexpected end");
  }
  template <class T>
  T ReadLittle() {
    Need(sizeof(T));
    T value;
    std::memcpy(&value, bytes_.data() + position_, sizeof(T));
    position_ += sizeof(T);
    return value;
  }
  // The minimum is 1 for a string, its closing zero, and 5 for a document. It also stops negative
  // lengths, which the cast would turn into huge ones.
  std::size_t ReadLength(std::int32_t minimum) {
    const auto length = ReadLittle<std::int32_t>();
    if (length < minimum) Fail("bad length");
    return static_cast<std::size_t>(length);
  }
  std::string ReadName() {
    const auto* begin = bytes_.data() + position_;
    // The search runs to the end of the whole input, not of the enclosing document; ReadDocument's
    // checks against its end catch a name that ran past it.
    const auto* end = static_cast<const std::uint8_t*>(std::memchr(begin, 0, bytes_.size() - position_));
    if (end == nullptr) Fail("unterminated name");
    std::string name(begin, end);
    position_ += name.size() + 1;
    return name;
  }
  std::string ReadString() {
    const std::size_t length = ReadLength(1);
    Need(length);
    if (bytes_[position_ + length - 1] != 0) Fail("unterminated string");
    std::string text(bytes_.data() + position_, bytes_.data() + position_ + length - 1);
    position_ += length;
    return text;
  }

  Json ReadDocument(bool asArray, int depth) {
    if (depth > MaxDepth) Fail("too deeply nested");
    const std::size_t start = position_;
    const std::size_t length = ReadLength(5);
    // The length's own four bytes are already consumed, so only the rest must still be there.
    Need(length - 4);
    const std::size_t end = start + length;
    Json result = asArray ? Json::array() : Json::object();
    while (true) {
      if (position_ >= end) Fail("document runs past its length");
      const std::uint8_t type = bytes_[position_++];
      if (type == 0) break;
      std::string name = ReadName();
      Json value = ReadValue(type, depth);
      if (asArray) {
        // Element names in an array are read but not checked; the order in the bytes decides the
        // index.
        result.push_back(std::move(value));
      } else {
        // A repeated name overwrites the earlier value.
        result[std::move(name)] = std::move(value);
      }
    }
    // Catches a closing zero that comes before the stated end, as well as a last value that ran
    // past it.
    if (position_ != end) Fail("document length does not match its content");
    return result;
  }

  Json ReadValue(std::uint8_t type, int depth) {
    switch (type) {
      case Double:
        return ReadLittle<double>();
      case String:
        return ReadString();
      case Document:
      case Array:
        return ReadDocument(type == Array, depth + 1);
      case Boolean: {
        const auto flag = ReadLittle<std::uint8_t>();
        if (flag > 1) Fail("bad boolean");
        return flag == 1;
      }
      case DateTime: {
        const UtcTime time{std::chrono::milliseconds(ReadLittle<std::int64_t>())};
        // Tested before formatting, since FormatUtcTime reports such times with
        // std::invalid_argument and not with SaveFormatError.
        if (!IsSaveableUtcTime(time)) Fail("date-time outside the years 0000 to 9999");
        return FormatUtcTime(time);
      }
      case Null:
        return nullptr;
      case Int32:
        return ReadLittle<std::int32_t>();
      case Int64:
        return ReadLittle<std::int64_t>();
      default:
        Fail("unsupported element type " + std::to_string(type));
    }
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

}  // namespace

engine::Bytes BsonCodec::Encode(const Json& document) {
  engine::Bytes bytes;
  EncodeInto(document, bytes);
  return bytes;
}

void BsonCodec::EncodeInto(const Json& document, engine::Bytes& out) {
  // Checked before the writer touches the buffer, so this failure leaves `out` as it was.
  if (!document.is_object()) throw SaveFormatError("a BSON root must be an object");
  Writer writer(out);
  writer.WriteDocument(document);
  writer.Finish();
}

Json BsonCodec::Decode(std::span<const std::uint8_t> bytes) {
  return Reader(bytes).ReadRoot();
}

}  // namespace Corvath::Saves
