// libFuzzer target for the two conversions, checked against statements of
// their rules written apart from the code under test:
//  - acceptance against a table-driven recogniser of the number grammar, with
//    the exponent cap and the range limits stated on the digit strings;
//  - values against the C library's correctly rounded strtold wherever the
//    conversion itself rounds only once (at most 19 significant digits and a
//    power of ten that is exact);
//  - every formatted text against its required shape (four significant
//    digits, no trailing zeros, the separator, the exponent rules) and against
//    the value it stands for;
//  - parse → format → parse of a stored double is a fixed point.
// x86-64 only: the reference is the x87 long double.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "numeric/number_to_text.h"
#include "numeric/store_double.h"
#include "numeric/text_to_number.h"
#include "tests/numeric/x87_layout.h"

namespace {

using stelvaro::Extended;
using stelvaro::testing::SameX87Bits;
using stelvaro::testing::ToX87;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "conversion_fuzzer: %s\n", what);
  std::abort();
}

void Check(bool condition, const char* what) {
  if (!condition) Fail(what);
}

// ---- The grammar, as a state table -------------------------------------------

enum Class { kBlank, kSign, kDigit, kSeparator, kExponentLetter, kOther, kClassCount };
enum State { kStart, kSigned, kWhole, kFraction, kExponentMark, kExponentSigned, kExponentDigits, kTrailing, kReject };

constexpr std::array<std::array<State, kClassCount>, kReject> kTransitions = {{
    //            blank      sign             digit            separator  E/e            other
    /* start  */ {kStart, kSigned, kWhole, kFraction, kReject, kReject},
    /* signed */ {kReject, kReject, kWhole, kFraction, kReject, kReject},
    /* whole  */ {kTrailing, kReject, kWhole, kFraction, kExponentMark, kReject},
    /* frac.  */ {kTrailing, kReject, kFraction, kReject, kExponentMark, kReject},
    /* E      */ {kTrailing, kExponentSigned, kExponentDigits, kReject, kReject, kReject},
    /* E sign */ {kTrailing, kReject, kExponentDigits, kReject, kReject, kReject},
    /* E dig. */ {kTrailing, kReject, kExponentDigits, kReject, kReject, kReject},
    /* trail. */ {kTrailing, kReject, kReject, kReject, kReject, kReject},
}};
constexpr bool kAccepting[] = {false, false, true, true, true, true, true, true, false};

// What the recogniser saw of a text it accepted.
struct Reading {
  bool shapeAccepted = false;
  bool negative = false;
  std::string digits;  // integer and fraction digits, leading zeros dropped
  long long fractionDigits = 0;
  std::string exponentDigits;  // leading zeros dropped
  bool exponentNegative = false;
};

Reading Recognise(std::string_view text, char separator) {
  Reading reading;
  State state = kStart;
  for (const char c : text) {
    const Class kind = c == ' '               ? kBlank
                       : c == '+' || c == '-' ? kSign
                       : c >= '0' && c <= '9' ? kDigit
                       : c == separator       ? kSeparator
                       : c == 'E' || c == 'e' ? kExponentLetter
                                              : kOther;
    const State next = kTransitions[state][kind];
    if (next == kReject) return reading;
    if (kind == kSign && next == kSigned) reading.negative = c == '-';
    if (kind == kSign && next == kExponentSigned) reading.exponentNegative = c == '-';
    if (kind == kDigit && (next == kWhole || next == kFraction)) {
      if (!(reading.digits.empty() && c == '0')) reading.digits.push_back(c);
      if (next == kFraction) ++reading.fractionDigits;
    }
    if (kind == kDigit && next == kExponentDigits && !(reading.exponentDigits.empty() && c == '0')) {
      reading.exponentDigits.push_back(c);
    }
    state = next;
  }
  reading.shapeAccepted = kAccepting[state];
  return reading;
}

// Exponent digits are read until the value reaches 500: whatever is left
// over rejects the text.
bool ExponentFits(const std::string& digits) {
  if (digits.size() <= 3) return true;
  return digits.size() == 4 && std::stoi(digits.substr(0, 3)) < 500;
}

// ---- Shape and value of a formatted text ---------------------------------------

// Checks text = NumberToText(value) and returns nothing; any rule broken aborts.
void CheckShown(const std::string& text, long double value, char separator) {
  Check(!text.empty(), "empty text");
  if (value == 0) {
    Check(text == "0", "zero is not shown as 0");
    return;
  }
  std::size_t i = 0;
  const bool negative = text[0] == '-';
  Check(negative == std::signbit(value), "sign of the text");
  if (negative) ++i;
  std::string digits;  // every digit shown, in order
  int wholeDigits = 0;
  bool separatorSeen = false;
  for (; i < text.size() && text[i] != 'E'; ++i) {
    if (text[i] == separator) {
      Check(!separatorSeen, "two separators");
      separatorSeen = true;
    } else {
      Check(text[i] >= '0' && text[i] <= '9', "a character that is neither digit nor separator");
      digits.push_back(text[i]);
      if (!separatorSeen) ++wholeDigits;
    }
  }
  Check(wholeDigits >= 1, "no digit before the separator");
  if (separatorSeen) {
    Check(digits.size() > static_cast<std::size_t>(wholeDigits), "separator with nothing after it");
    Check(digits.back() != '0', "trailing zero after the separator");
  }
  const std::size_t firstSignificant = digits.find_first_not_of('0');
  Check(firstSignificant != std::string::npos, "a non-zero value shown as zero");
  const std::size_t significant = digits.size() - firstSignificant;

  int position;  // the first significant digit stands for a multiple of 10^position
  bool keptLeadingZero = false;
  if (i < text.size()) {  // scientific
    Check(wholeDigits == 1, "scientific notation with more than one digit before the separator");
    const std::string exponent = text.substr(i + 1);
    const bool exponentNegative = !exponent.empty() && exponent[0] == '-';
    const std::string magnitude = exponent.substr(exponentNegative ? 1 : 0);
    Check(!magnitude.empty() && magnitude.find_first_not_of("0123456789") == std::string::npos, "exponent digits");
    Check(magnitude.size() == 1 || magnitude[0] != '0', "padded exponent");
    Check(!(exponentNegative && magnitude == "0"), "exponent -0");
    const int shownExponent = (exponentNegative ? -1 : 1) * std::stoi(magnitude);
    if (digits[0] == '0') {
      // Only where the digit count estimate is one too large, far below one.
      Check(shownExponent <= -200 && significant <= 3, "leading zero digit");
      keptLeadingZero = true;
      position = shownExponent - 1;
    } else {
      Check(significant <= 4, "more than four significant digits");
      position = shownExponent;
    }
    // Scientific exactly when the rounded magnitude is outside [0.0001, 10000).
    Check(position >= 4 || position < -4, "scientific notation for a magnitude fixed notation shows");
  } else {
    Check(significant <= 4, "more than four significant digits");
    if (wholeDigits > 1 || digits[0] != '0') {
      Check(digits[0] != '0', "leading zero in the whole part");
      position = wholeDigits - 1;
      Check(position <= 3, "fixed notation at 10000 or more");
    } else {
      Check(separatorSeen, "0 for a non-zero value");
      position = -static_cast<int>(firstSignificant);
      Check(position >= -4, "fixed notation below 0.0001");
    }
  }

  // Four significant digits, rounded: within half a unit of the fourth digit
  // (and a hair more, since the digits come from an 18-digit rounding first).
  if (std::fabs(value) < 1e-4900L) return;  // too few bits left to judge
  std::string plain = text;
  for (char& c : plain) {
    if (c == separator) c = '.';
  }
  const long double shown = std::strtold(plain.c_str(), nullptr);
  // Rounded to four digits, the largest values lie past the extended range.
  if (std::isinf(shown) && std::fabs(value) >= 1.18e4932L) return;
  // The leading zero counts as one of the four digits where it is kept.
  const int fourthDigit = (keptLeadingZero ? position + 1 : position) - 3;
  const long double unit = std::pow(10.0L, static_cast<long double>(fourthDigit));
  Check(std::fabs(shown - value) <= unit * (0.5L + 1e-12L), "shown value is not the value to four digits");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte picks the separator, so both common ones get explored.
  const char separator = (data[0] & 1) != 0 ? ',' : '.';
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  const Reading reading = Recognise(text, separator);
  const bool grammatical = reading.shapeAccepted && ExponentFits(reading.exponentDigits);
  // Decimal magnitude of the accumulator and of the value: 10^(m-1) <= x < 10^m.
  const auto accumulatorDigits = static_cast<long long>(reading.digits.size());
  const long long exponent = !ExponentFits(reading.exponentDigits) || reading.exponentDigits.empty()
                                 ? 0
                                 : (reading.exponentNegative ? -1 : 1) * std::stoll(reading.exponentDigits);
  const long long valueDigits = accumulatorDigits + exponent - reading.fractionDigits;
  // The largest extended value is about 1.19E4932: a magnitude of 4933 digits
  // may or may not fit.
  const bool fits = accumulatorDigits <= 4932 && (reading.digits.empty() || valueDigits <= 4932);
  const bool beyond = accumulatorDigits >= 4934 || (!reading.digits.empty() && valueDigits >= 4934);

  const std::optional<Extended> number = stelvaro::TextToNumber(text, separator);
  if (!number) {
    Check(!grammatical || !fits, "a number of the grammar within range was rejected");
    return 0;
  }
  const Extended parsed = *number;
  Check(grammatical, "a text outside the grammar was accepted");
  Check(!beyond, "a value beyond the extended range was accepted");
  Check(parsed.IsFinite(), "a parsed value is not finite");
  Check(parsed.Negative() == reading.negative, "sign of the parsed value");

  // One rounding only: the digits accumulate exactly and 10^k is exact.
  const long long scale = exponent - reading.fractionDigits;
  if (reading.digits.size() <= 19 && scale >= -27 && scale <= 27) {
    const std::string reference =
        (reading.negative ? "-" : "") + (reading.digits.empty() ? "0" : reading.digits) + "e" + std::to_string(scale);
    Check(SameX87Bits(ToX87(parsed), std::strtold(reference.c_str(), nullptr)), "value differs from strtold");
  }

  const long double value = ToX87(parsed);
  CheckShown(stelvaro::NumberToText(parsed, separator), value, separator);

  const std::optional<double> storedOrNot = stelvaro::StoreDouble(parsed);
  if (!storedOrNot) {
    Check(std::fabs(value) > std::numeric_limits<double>::max(), "overflow within the double range");
    return 0;
  }
  const double stored = *storedOrNot;
  Check(stored == static_cast<double>(value), "stored double is not the nearest");
  const std::string shown = stelvaro::NumberToText(stored, separator);
  CheckShown(shown, stored, separator);
  const std::optional<Extended> reparsedOrNot = stelvaro::TextToNumber(shown, separator);
  Check(reparsedOrNot.has_value(), "a shown number does not parse");
  const Extended reparsed = *reparsedOrNot;
  // Rounding to four digits may carry the largest doubles past the double
  // range (1,7976E308 shows as 1,798E308); everything else is a fixed point.
  const double again = reparsed.ToDouble();
  if (std::isfinite(again))
    Check(stelvaro::NumberToText(again, separator) == shown, "format of parse of format differs");
  return 0;
}
