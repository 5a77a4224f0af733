#include "game/Shared/GlobalDateTime/TimeTexts.h"

#include <array>
#include <chrono>
#include <stdexcept>
#include <string>

namespace Game {

namespace {

using Corvath::Saves::UtcTime;

constexpr std::array<std::string_view, 7> DayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> MonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Reads a run of exactly `length` digits at `position`.
std::optional<int> Digits(std::string_view text, std::size_t position, std::size_t length) {
  if (position + length > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = position; i < position + length; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

template <std::size_t N>
std::optional<int> NameIndex(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == name) return static_cast<int>(i);
  }
  return std::nullopt;
}

struct Fields {
  std::optional<int> year, month, day, hour, minute, second;
};

std::optional<std::chrono::sys_days> Date(const Fields& fields) {
  if (!fields.year || !fields.month || !fields.day) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(*fields.year),
                                         std::chrono::month(static_cast<unsigned>(*fields.month)),
                                         std::chrono::day(static_cast<unsigned>(*fields.day))};
  if (!date.ok()) return std::nullopt;
  return std::chrono::sys_days(date);
}

std::optional<UtcTime> DateTime(const Fields& fields) {
  const auto date = Date(fields);
  if (!date || !fields.hour || !fields.minute || !fields.second || *fields.hour > 23 || *fields.minute > 59 ||
      *fields.second > 59) {
    return std::nullopt;
  }
  return UtcTime(*date) + std::chrono::hours(*fields.hour) + std::chrono::minutes(*fields.minute) +
         std::chrono::seconds(*fields.second);
}

bool Separators(std::string_view text, std::initializer_list<std::pair<std::size_t, char>> expected) {
  for (const auto& [position, character] : expected) {
    if (position >= text.size() || text[position] != character) return false;
  }
  return true;
}

}  // namespace

std::optional<UtcTime> TimeTexts::ParseHttpDate(std::string_view text) {
  // "Sat, 26 Dec 2026 15:39:29 GMT"
  if (text.size() != 29 || !Separators(text, {{3, ','}, {4, ' '}, {7, ' '}, {11, ' '}, {16, ' '}, {19, ':'},
                                              {22, ':'}, {25, ' '}}) ||
      text.substr(26) != "GMT") {
    return std::nullopt;
  }
  const auto weekday = NameIndex(DayNames, text.substr(0, 3));
  const auto month = NameIndex(MonthNames, text.substr(8, 3));
  if (!weekday || !month) return std::nullopt;
  const Fields fields{Digits(text, 12, 4), *month + 1, Digits(text, 5, 2), Digits(text, 17, 2), Digits(text, 20, 2),
                      Digits(text, 23, 2)};
  const auto time = DateTime(fields);
  if (!time) return std::nullopt;
  const std::chrono::weekday actual{std::chrono::floor<std::chrono::days>(*time)};
  if (actual.c_encoding() != static_cast<unsigned>(*weekday)) return std::nullopt;
  return time;
}

std::optional<UtcTime> TimeTexts::ParseDaytimeAnswer(std::string_view answer) {
  if (answer.size() < 7 + 17) return std::nullopt;
  const std::string_view text = answer.substr(7, 17);
  if (!Separators(text, {{2, '-'}, {5, '-'}, {8, ' '}, {11, ':'}, {14, ':'}})) return std::nullopt;
  const auto shortYear = Digits(text, 0, 2);
  if (!shortYear) return std::nullopt;
  const int year = *shortYear < 50 ? 2000 + *shortYear : 1900 + *shortYear;
  return DateTime({year, Digits(text, 3, 2), Digits(text, 6, 2), Digits(text, 9, 2), Digits(text, 12, 2),
                   Digits(text, 15, 2)});
}

std::optional<UtcTime> TimeTexts::ParseGeneral(std::string_view text) {
  if (!Separators(text, {{4, '-'}, {7, '-'}})) return std::nullopt;
  Fields fields{Digits(text, 0, 4), Digits(text, 5, 2), Digits(text, 8, 2), 0, 0, 0};
  if (text.size() == 10) return DateTime(fields);
  if (text.size() > 10 && text[10] == 'T') {
    try {
      return Corvath::Saves::ParseUtcTime(text);
    } catch (const std::invalid_argument&) {
      return std::nullopt;
    }
  }
  if ((text.size() != 16 && text.size() != 19) || !Separators(text, {{10, ' '}, {13, ':'}})) return std::nullopt;
  fields.hour = Digits(text, 11, 2);
  fields.minute = Digits(text, 14, 2);
  if (text.size() == 19) fields.second = Separators(text, {{16, ':'}}) ? Digits(text, 17, 2) : std::nullopt;
  return DateTime(fields);
}

}  // namespace Game
