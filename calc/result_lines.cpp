/*
 * Turns the raw input texts into captioned result lines, reading and writing numbers with the same
 * separator. A text that is no number travels on as an empty optional; the calculation that needs
 * it stops there and hands back an error along with the numbers it had reached. The body
 * proportions come first, and the nutrition follows only when they succeeded, both filling slots
 * of the same ResultLines.
 */
#include "calc/result_lines.h"

#include <string_view>

#include "calc/body_proportions.h"
#include "calc/nutrition.h"
#include "numeric/number_to_text.h"
#include "numeric/text_to_number.h"

namespace stelvaro {
namespace {

// Both views point at string literals, so a ResultLine that copies them stays valid after the call
// returns.
struct Caption {
  std::string_view prefix;  // up to and including the blank(s) before the number
  std::string_view unit;    // from the blank after it
};

// In the order of Result.
constexpr std::array<Caption, kResultCount> kCaptions = {{
    {"При запястьи ", " см."},
    {"обхват груди составит около ", " см."},
    {"обхват бицепса составит около ", " см."},
    {"обхват талии составит около ", " см."},
    {"обхват бедра составит около ", " см."},
    {"обхват бедер составит около ", " см."},
    {"обхват шеи составит около ", " см."},
    {"обхват предплечья составит около ", " см."},
    {"Ваша норма калорий в сутки ", " ккал"},
    {"Протеина в сутки  ", " грамм"},
    {"Что составит  ", " ккал"},
    {"Новая норма калорий  ", " ккал"},
}};

std::optional<Extended> Number(const InputTexts& texts, Input input, char separator) {
  return TextToNumber(texts[IndexOf(input)], separator);
}

// Writes the numbers computed; true when the calculation went to its end.
template <std::size_t N>
bool Write(const Calculated<N>& numbers, const std::array<Result, N>& results, char separator, ResultLines& lines) {
  // Slots from count on stay none: with two of the four nutrition numbers computed, only
  // CalorieNorm and Protein are written.
  for (std::size_t i = 0; i < numbers.count; ++i) {
    const Caption& caption = kCaptions[IndexOf(results[i])];
    lines.lines[IndexOf(results[i])] =
        ResultLine{caption.prefix, NumberToText(numbers.values[i], separator), caption.unit};
  }
  // Assigned on success too, when it holds none, so a later Write replaces whatever error an
  // earlier one left.
  lines.error = numbers.error;
  return !numbers.error;
}

bool WriteBodyProportions(const InputTexts& texts, char separator, ResultLines& lines) {
  return Write(BodyProportions(Number(texts, Input::Wrist, separator)), kBodyResults, separator, lines);
}

}  // namespace

ResultLines BodyProportionLines(const InputTexts& texts, char separator) {
  ResultLines lines;
  WriteBodyProportions(texts, separator, lines);
  return lines;
}

ResultLines GoLines(const InputTexts& texts, char separator) {
  ResultLines lines;
  // Returning here keeps the body error from being overwritten by the nutrition's.
  if (!WriteBodyProportions(texts, separator, lines)) return lines;
  // Filled by position: all four fields share one type, so a swapped pair would still compile.
  const NutritionInputs inputs{
      Number(texts, Input::Weight, separator), Number(texts, Input::CaloriesPerPound, separator),
      Number(texts, Input::ProteinPerKilogram, separator), Number(texts, Input::GoalOffset, separator)};
  Write(Nutrition(inputs), kNutritionResults, separator, lines);
  return lines;
}

}  // namespace stelvaro
