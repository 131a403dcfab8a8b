#include "form/box_text.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace stelvaro {
namespace {

constexpr std::string_view kEllipsis = "\u2026";

struct CodePoint {
  char32_t value;
  std::size_t size;  // bytes
};

// The code point at `at`; a byte that starts no valid sequence stands for
// itself, so that any text can be shaped.
CodePoint DecodeAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t size = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (size == 0 || at + size > text.size()) return {lead, 1};
  char32_t value = size == 1 ? lead : lead & (0x7Fu >> size);
  for (std::size_t i = 1; i < size; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return {lead, 1};
    value = (value << 6) | (next & 0x3Fu);
  }
  return {value, size};
}

// Combining marks (general categories Mn and Me) in the scripts a message can
// bring, with the joiner and the variation selectors, which also belong to the
// character before them.
constexpr std::array<std::pair<char32_t, char32_t>, 23> kContinuing{{
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD},   {0x05BF, 0x05C7},   {0x0610, 0x061A},   {0x064B, 0x065F},
    {0x0670, 0x0670}, {0x06D6, 0x06ED}, {0x0900, 0x0903},   {0x093A, 0x094F},   {0x0E31, 0x0E3A},   {0x0E47, 0x0E4E},
    {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200D, 0x200D},   {0x20D0, 0x20FF},   {0x302A, 0x302F},   {0x3099, 0x309A},
    {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0x1F3FB, 0x1F3FF}, {0xE0020, 0xE007F}, {0xE0100, 0xE01EF},
}};

bool ContinuesCharacter(char32_t c) {
  return std::any_of(kContinuing.begin(), kContinuing.end(),
                     [c](const auto& range) { return c >= range.first && c <= range.second; });
}

// Blanks at which a box breaks lines anyway.
bool IsBlank(char32_t c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == 0x1680 || (c >= 0x2000 && c <= 0x2006) ||
         (c >= 0x2008 && c <= 0x200A) || c == 0x205F || c == 0x3000;
}

// The marks that order text by direction take no room: they lengthen no word.
bool IsDirectionMark(char32_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// Where each character (a code point with the marks that follow it) starts,
// and the text's end.
std::vector<std::size_t> CharacterStarts(std::string_view text) {
  std::vector<std::size_t> starts;
  for (std::size_t at = 0; at < text.size();) {
    const CodePoint c = DecodeAt(text, at);
    if (starts.empty() || !ContinuesCharacter(c.value)) starts.push_back(at);
    at += c.size;
  }
  starts.push_back(text.size());
  return starts;
}

}  // namespace

std::string ElideMiddleForBox(std::string_view text, std::size_t limit) {
  const std::vector<std::size_t> starts = CharacterStarts(text);
  const std::size_t characters = starts.size() - 1;
  if (characters <= limit) return std::string(text);
  const std::size_t headEnd = starts[limit / 2];
  const std::size_t tailStart = starts[characters - (limit - limit / 2)];
  std::string shown(text.substr(0, headEnd));
  shown += kEllipsis;
  shown += text.substr(tailStart);
  return shown;
}

std::string AllowBreaksInLongWords(std::string_view text, std::string_view breakMark, std::size_t wordLimit) {
  if (wordLimit == 0) return std::string(text);
  std::string shown;
  shown.reserve(text.size() + text.size() / wordLimit);
  std::size_t run = 0;
  for (std::size_t at = 0; at < text.size();) {
    const CodePoint c = DecodeAt(text, at);
    const bool startsCharacter = !ContinuesCharacter(c.value);
    const bool blank = IsBlank(c.value);
    const bool visible = startsCharacter && !IsDirectionMark(c.value);
    if (run >= wordLimit && visible && !blank) {
      shown += breakMark;
      run = 0;
    }
    shown += text.substr(at, c.size);
    run = blank ? 0 : run + (visible ? 1 : 0);
    at += c.size;
  }
  return shown;
}

std::string BoxDisplayText(std::string_view message, std::string_view breakMark) {
  const std::vector<std::size_t> starts = CharacterStarts(message);
  const std::size_t characters = starts.size() - 1;
  if (characters <= kBoxTextLimit) return AllowBreaksInLongWords(message, breakMark);
  const std::size_t headEnd = starts[kBoxTextLimit / 2];
  const std::size_t tailStart = starts[characters - (kBoxTextLimit - kBoxTextLimit / 2)];
  // The line holding "…" ends with it: the end starts a line of its own
  // instead of running on, a word limit longer than the others.
  std::string head(message.substr(0, headEnd));
  head += kEllipsis;
  return AllowBreaksInLongWords(head, breakMark) + std::string(breakMark) +
         AllowBreaksInLongWords(message.substr(tailStart), breakMark);
}

}  // namespace stelvaro
