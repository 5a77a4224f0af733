/*
 * Gives event parameter values their text and keeps them in insertion order. ToText visits the
 * variant and picks a rule for the alternative it holds, with decimals, amounts and moments
 * formatting themselves, while KindName needs only the variant's index. ParameterMap is a plain
 * list searched from the front, so a lookup takes time linear in its size.
 */
#include "framework/analytics/ParameterValue.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

namespace Corvath::Analytics {
namespace {

template <class Real>
std::string ShortestText(Real value) {
  // to_chars without a precision writes the fewest digits that read back as the same value. The
  // type must stay as it came: 0.1F gives "0.1", but widened to double it would give
  // 0.10000000149011612.
  std::array<char, 64> buffer{};
  auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return error == std::errc() ? std::string(buffer.data(), end) : std::string();
}

std::string TwoDigits(unsigned value) {
  std::array<char, 3> text{};
  // The remainder limits the result to two characters plus the terminator, which is all the buffer
  // holds.
  std::snprintf(text.data(), text.size(), "%02u", value % 100U);
  return text.data();
}

template <class>
inline constexpr bool kAlwaysFalse = false;

}  // namespace

double Decimal::ToDouble() const {
  // Through the text, so that 0.99 becomes the double nearest to 0.99 rather than 99 * 0.01.
  return std::strtod(ToString().c_str(), nullptr);
}

std::string Decimal::ToString() const {
  const bool negative = Units < 0;
  // Magnitude as unsigned so that the smallest value negates safely.
  const std::uint64_t magnitude =
      negative ? std::uint64_t{0} - static_cast<std::uint64_t>(Units) : static_cast<std::uint64_t>(Units);
  std::string digits = std::to_string(magnitude);
  if (Scale > 0) {
    const auto scale = static_cast<std::size_t>(Scale);
    // Pads with zeros until one digit stands before the point: {-5, 3} has digits "5", which
    // become "0005" and then "0.005", and the sign goes in front last.
    if (digits.size() <= scale) {
      digits.insert(0, scale + 1 - digits.size(), '0');
    }
    digits.insert(digits.size() - scale, ".");
  }
  return negative ? "-" + digits : digits;
}

std::string DateTime::ToString() const {
  using namespace std::chrono;
  const sys_seconds local{seconds{UnixSeconds + OffsetSeconds}};
  // floor goes to the earlier day even before 1970, so the time left over is never negative.
  // Truncation would make one second before the epoch day 0 with minus one second.
  const sys_days day = floor<days>(local);
  const year_month_day date{day};
  const hh_mm_ss time{local - day};
  return TwoDigits(static_cast<unsigned>(date.month())) + "/" + TwoDigits(static_cast<unsigned>(date.day())) + "/" +
         std::to_string(static_cast<int>(date.year())) + " " + TwoDigits(static_cast<unsigned>(time.hours().count())) +
         ":" + TwoDigits(static_cast<unsigned>(time.minutes().count())) + ":" +
         TwoDigits(static_cast<unsigned>(time.seconds().count()));
}

std::string ToText(const ParameterValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return {};
        } else if constexpr (std::is_same_v<T, bool>) {
          return v ? "True" : "False";
        } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>) {
          return std::to_string(v);
        } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
          return ShortestText(v);
        } else if constexpr (std::is_same_v<T, std::string>) {
          return v;
        } else if constexpr (std::is_same_v<T, EnumName>) {
          return v.Name;
        } else if constexpr (std::is_same_v<T, Decimal> || std::is_same_v<T, Currencies::Amount> ||
                             std::is_same_v<T, DateTime>) {
          return v.ToString();
        } else {
          static_assert(kAlwaysFalse<T>, "every parameter kind has a text form");
        }
      },
      value);
}

std::string_view KindName(const ParameterValue& value) {
  // Positions follow the order of the alternatives in ParameterValue, so the two lists must change
  // together; a name out of place still compiles and mislabels a kind.
  static constexpr std::array<std::string_view, std::variant_size_v<ParameterValue>> kNames = {
      "absent", "int", "long", "float", "double", "decimal", "bool", "string", "enum", "amount", "datetime"};
  return kNames[value.index()];
}

void ParameterMap::Set(std::string key, ParameterValue value) {
  for (Entry& entry : entries_) {
    if (entry.first == key) {
      entry.second = std::move(value);
      return;
    }
  }
  entries_.emplace_back(std::move(key), std::move(value));
}

const ParameterValue* ParameterMap::Find(std::string_view key) const {
  for (const Entry& entry : entries_) {
    if (entry.first == key) {
      return &entry.second;
    }
  }
  return nullptr;
}

}  // namespace Corvath::Analytics
