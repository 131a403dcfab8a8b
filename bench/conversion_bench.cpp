// Speed of the two conversions against the C and C++ libraries' own, and of a
// whole batch record. Every contender in a group gets the same inputs in the
// same order and the same count per iteration, so the per-item times compare
// directly. Inputs come from a fixed-seed generator: runs compare across builds.

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch.h"
#include "numeric/extended.h"
#include "numeric/number_to_text.h"
#include "numeric/text_to_number.h"

namespace {

using stelvaro::Extended;
using stelvaro::NumberToText;
using stelvaro::TextToNumber;

constexpr std::size_t kTextCount = 512;
constexpr std::size_t kValueCount = 512;
constexpr std::size_t kRecordCount = 1000;

// mt19937_64's sequence is fixed by the standard; the distributions are not,
// so the few we need are spelled out here.
class Source {
 public:
  explicit Source(std::uint64_t seed) : engine_(seed) {}
  int Between(int low, int high) {  // inclusive
    return low + static_cast<int>(engine_() % static_cast<std::uint64_t>(high - low + 1));
  }
  double Unit() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
  template <class T, std::size_t N>
  const T& Pick(const T (&items)[N]) {
    return items[engine_() % N];
  }
  std::string Digits(int count) {
    std::string digits;
    for (int i = 0; i < count; ++i) digits.push_back(static_cast<char>('0' + Between(0, 9)));
    return digits;
  }

 private:
  std::mt19937_64 engine_;
};

// A number with the given whole part and up to maxFraction typed decimals,
// sometimes with trailing zeros, as people type them.
std::string Typed(Source& source, int whole, int maxFraction, char separator) {
  std::string text = std::to_string(whole);
  const int fraction = source.Between(0, maxFraction);
  if (fraction > 0) text.append(1, separator).append(source.Digits(fraction));
  return text;
}

// Texts that strtold, from_chars and TextToNumber all accept whole, with "."
// as the separator: no leading "+" and no blanks, which from_chars refuses.
std::vector<std::string> MakeTexts() {
  static constexpr const char* kFactors[] = {"0.8", "1.2", "1.7", "16", "17", "18", "1.45", "2"};
  static constexpr const char* kOffsets[] = {"-985", "-497", "314", "-250", "0", "500"};
  static constexpr const char* kExponentMarks[] = {"E", "e", "E-", "e-", "E+"};
  Source source(20240611);
  std::vector<std::string> texts;
  texts.reserve(kTextCount);
  while (texts.size() < kTextCount) {
    const int kind = source.Between(0, 99);
    if (kind < 25) {  // wrist girth
      texts.push_back(Typed(source, source.Between(14, 22), 3, '.'));
    } else if (kind < 50) {  // body weight
      texts.push_back(Typed(source, source.Between(40, 150), 2, '.'));
    } else if (kind < 65) {
      texts.emplace_back(source.Pick(kFactors));
    } else if (kind < 75) {
      texts.emplace_back(source.Pick(kOffsets));
    } else if (kind < 85) {  // scientific, like "1.5E-7"
      std::string text = source.Between(0, 3) == 0 ? "-" : "";
      text += Typed(source, source.Between(1, 9), 3, '.');
      text += source.Pick(kExponentMarks);
      text += std::to_string(source.Between(0, 12));
      texts.push_back(std::move(text));
    } else if (kind < 95) {  // a shown result typed back: four significant digits
      const int shift = source.Between(0, 4);
      std::string digits = std::to_string(source.Between(1000, 9999));
      texts.push_back(shift == 4 ? digits : digits.insert(static_cast<std::size_t>(shift), 1, '.'));
    } else {  // pasted with many digits
      texts.push_back(Typed(source, source.Between(1, 999), 0, '.') + "." + source.Digits(source.Between(8, 16)));
    }
  }
  return texts;
}

// Values as the calculations produce them (one rounding to double after each
// extended step), plus random doubles over most of the double range.
std::vector<long double> MakeValues() {
  static constexpr int kPercents[] = {36, 70, 53, 85, 37, 29};
  static constexpr long double kProteinFactors[] = {0.8L, 1.2L, 1.7L};
  static constexpr int kCalorieFactors[] = {16, 17, 18};
  static constexpr int kOffsets[] = {-985, -497, 314};
  Source source(7031);
  std::vector<long double> values;
  values.reserve(kValueCount);
  while (values.size() < kValueCount) {
    const int kind = source.Between(0, 9);
    if (kind < 3) {  // body proportions
      const double wrist = source.Between(14000, 22000) / 1000.0;
      const double chest = static_cast<double>(wrist * 6.5L);
      values.push_back(wrist);
      values.push_back(chest);
      values.push_back(static_cast<double>(chest * source.Pick(kPercents) / 100.0L));
    } else if (kind < 6) {  // nutrition
      const double weight = source.Between(400, 1500) / 10.0;
      const double norm = static_cast<double>(source.Pick(kCalorieFactors) * (weight / 0.45L));
      const double protein = static_cast<double>(source.Pick(kProteinFactors) * weight);
      values.push_back(norm);
      values.push_back(protein);
      values.push_back(static_cast<double>(protein * 4.0L));
      values.push_back(static_cast<double>(source.Pick(kOffsets) + static_cast<long double>(norm)));
    } else {  // anywhere in the double range, either sign
      const double value = (1.0 + 9.0 * source.Unit()) * std::pow(10.0, source.Between(-300, 300));
      values.push_back(source.Between(0, 1) == 0 ? value : -value);
    }
  }
  values.resize(kValueCount);
  return values;
}

// Five tab-separated fields as a user's file would hold them, with ","; every
// errorEvery-th record has a bad field (0: none).
std::vector<std::string> MakeRecords(int errorEvery) {
  static constexpr const char* kProtein[] = {"0,8", "1,2", "1,7"};
  static constexpr const char* kCalorie[] = {"16", "17", "18"};
  static constexpr const char* kGoal[] = {"-985", "-497", "+314"};
  static constexpr const char* kBadWeights[] = {"", "80kg", "8O", "1e5000"};
  Source source(1995);
  std::vector<std::string> records;
  records.reserve(kRecordCount);
  for (std::size_t i = 0; i < kRecordCount; ++i) {
    const bool bad = errorEvery > 0 && i % static_cast<std::size_t>(errorEvery) == 0;
    std::string record = Typed(source, source.Between(14, 22), 2, ',');
    record += '\t';
    record += bad ? source.Pick(kBadWeights) : Typed(source, source.Between(40, 150), 1, ',');
    record.append("\t").append(source.Pick(kProtein));
    record.append("\t").append(source.Pick(kCalorie));
    record.append("\t").append(source.Pick(kGoal));
    records.push_back(std::move(record));
  }
  return records;
}

const std::vector<std::string>& Texts() {
  static const std::vector<std::string> texts = MakeTexts();
  return texts;
}

const std::vector<long double>& Values() {
  static const std::vector<long double> values = MakeValues();
  return values;
}

// Exact on x86-64 (the same format) and wherever long double is wider.
long double AsLongDouble(Extended x) {
  if (x.IsZero()) return x.Negative() ? -0.0L : 0.0L;
  const int scale = (x.BiasedExponent() == 0 ? 1 : x.BiasedExponent()) - Extended::kBias - 63;
  const long double magnitude = std::ldexp(static_cast<long double>(x.Significand()), scale);
  return x.Negative() ? -magnitude : magnitude;
}

// ---- Text to number ----------------------------------------------------------

// A contender that disagrees with the others on the inputs would be timing
// different work (or failing fast), so each run first checks all of them.
bool ParsersAgree(benchmark::State& state) {
  for (const std::string& text : Texts()) {
    char* end = nullptr;
    const long double viaStrtold = std::strtold(text.c_str(), &end);
    long double viaFromChars = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), viaFromChars);
    const std::optional<Extended> parsed = TextToNumber(text, '.');
    if (!parsed) {
      state.SkipWithError(("TextToNumber refused " + text).c_str());
      return false;
    }
    const long double ours = AsLongDouble(*parsed);
    // Ours rounds once per digit, so long texts may differ in the last bits.
    const long double tolerance = std::fabs(viaStrtold) * 1e-17L;
    if (end != text.c_str() + text.size() || ec != std::errc() || ptr != text.data() + text.size() ||
        viaFromChars != viaStrtold || std::fabs(ours - viaStrtold) > tolerance) {
      state.SkipWithError(("the parsers disagree on " + text).c_str());
      return false;
    }
  }
  return true;
}

void BM_TextToNumber(benchmark::State& state) {
  if (!ParsersAgree(state)) return;
  const auto& texts = Texts();
  for (auto _ : state) {
    for (const std::string& text : texts) {
      std::optional<Extended> value = TextToNumber(text, '.');
      benchmark::DoNotOptimize(value);
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * texts.size()));
}
BENCHMARK(BM_TextToNumber);

void BM_strtold(benchmark::State& state) {
  if (!ParsersAgree(state)) return;
  const auto& texts = Texts();
  for (auto _ : state) {
    for (const std::string& text : texts) {
      char* end = nullptr;
      long double value = std::strtold(text.c_str(), &end);
      // TextToNumber checks that the whole text was a number; do the same.
      bool whole = end == text.c_str() + text.size();
      benchmark::DoNotOptimize(value);
      benchmark::DoNotOptimize(whole);
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * texts.size()));
}
BENCHMARK(BM_strtold);

void BM_from_chars(benchmark::State& state) {
  if (!ParsersAgree(state)) return;
  const auto& texts = Texts();
  for (auto _ : state) {
    for (const std::string& text : texts) {
      long double value = 0;
      const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
      bool whole = result.ec == std::errc() && result.ptr == text.data() + text.size();
      benchmark::DoNotOptimize(value);
      benchmark::DoNotOptimize(whole);
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * texts.size()));
}
BENCHMARK(BM_from_chars);

// ---- Number to text ----------------------------------------------------------

// The three write the same value to four significant digits in their own
// notation ("1.5E-7", "1.5e-07"), so the check compares what the texts say.
// Ours rounds half up on an 18-digit string, the libraries round exactly, so a
// value sitting on a half may come out one unit apart in the fourth digit.
bool FormattersAgree(benchmark::State& state) {
  for (const long double value : Values()) {
    char viaPrintf[32];
    std::snprintf(viaPrintf, sizeof viaPrintf, "%.4Lg", value);
    char viaToChars[32];
    const auto [ptr, ec] =
        std::to_chars(viaToChars, viaToChars + sizeof viaToChars - 1, value, std::chars_format::general, 4);
    *ptr = '\0';
    const long double ours = std::strtold(NumberToText(static_cast<double>(value), '.').c_str(), nullptr);
    const long double printed = std::strtold(viaPrintf, nullptr);
    if (ec != std::errc() || std::strtold(viaToChars, nullptr) != printed ||
        std::fabs(ours - printed) > std::fabs(printed) * 1.001e-3L) {
      state.SkipWithError(("the formatters disagree on " + std::string(viaPrintf)).c_str());
      return false;
    }
  }
  return true;
}

void BM_NumberToText(benchmark::State& state) {
  if (!FormattersAgree(state)) return;
  const auto& values = Values();
  for (auto _ : state) {
    for (const long double value : values) {
      std::string text = NumberToText(static_cast<double>(value), '.');  // each value is a double, widened
      benchmark::DoNotOptimize(text.data());
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * values.size()));
}
BENCHMARK(BM_NumberToText);

// The library contenders write into a stack buffer and build no std::string,
// which NumberToText must: that favours them slightly.
void BM_snprintf(benchmark::State& state) {
  if (!FormattersAgree(state)) return;
  const auto& values = Values();
  char buffer[32];
  for (auto _ : state) {
    for (const long double value : values) {
      int length = std::snprintf(buffer, sizeof buffer, "%.4Lg", value);
      benchmark::DoNotOptimize(length);
      benchmark::DoNotOptimize(buffer);
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * values.size()));
}
BENCHMARK(BM_snprintf);

void BM_to_chars(benchmark::State& state) {
  if (!FormattersAgree(state)) return;
  const auto& values = Values();
  char buffer[32];
  for (auto _ : state) {
    for (const long double value : values) {
      const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 4);
      benchmark::DoNotOptimize(result.ptr);
      benchmark::DoNotOptimize(buffer);
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * values.size()));
}
BENCHMARK(BM_to_chars);

// ---- The extended type's own operations, beside the x87 unit's -----------------

// Operand pairs as the calculations meet them: measurements, factors, table
// powers of ten and their quotients, either sign.
struct OperandPairs {
  std::vector<Extended> a, b;
  std::vector<long double> x, y;
};

const OperandPairs& Operands() {
  static const OperandPairs pairs = [] {
    Source source(4242);
    OperandPairs made;
    for (std::size_t i = 0; i < kValueCount; ++i) {
      const int scale = source.Between(-20, 20);
      const double left = (1.0 + 9.0 * source.Unit()) * std::pow(10.0, scale);
      const double right = (source.Between(0, 1) == 0 ? -1.0 : 1.0) * (1.0 + 999.0 * source.Unit());
      made.a.push_back(Extended::FromDouble(left));
      made.b.push_back(Extended::FromDouble(right));
      made.x.push_back(left);
      made.y.push_back(right);
    }
    return made;
  }();
  return pairs;
}

template <class Operation>
void TimeExtended(benchmark::State& state, Operation operation) {
  const OperandPairs& pairs = Operands();
  for (auto _ : state) {
    for (std::size_t i = 0; i < pairs.a.size(); ++i) {
      Extended result = operation(pairs.a[i], pairs.b[i]);
      benchmark::DoNotOptimize(result);
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * pairs.a.size()));
}

template <class Operation>
void TimeX87(benchmark::State& state, Operation operation) {
  const OperandPairs& pairs = Operands();
  for (auto _ : state) {
    for (std::size_t i = 0; i < pairs.x.size(); ++i) {
      long double result = operation(pairs.x[i], pairs.y[i]);
      benchmark::DoNotOptimize(result);
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * pairs.x.size()));
}

void BM_ExtendedAdd(benchmark::State& state) {
  TimeExtended(state, [](Extended a, Extended b) { return a + b; });
}
void BM_ExtendedSubtract(benchmark::State& state) {
  TimeExtended(state, [](Extended a, Extended b) { return a - b; });
}
void BM_ExtendedMultiply(benchmark::State& state) {
  TimeExtended(state, [](Extended a, Extended b) { return a * b; });
}
void BM_ExtendedDivide(benchmark::State& state) {
  TimeExtended(state, [](Extended a, Extended b) { return a / b; });
}
void BM_LongDoubleAdd(benchmark::State& state) {
  TimeX87(state, [](long double a, long double b) { return a + b; });
}
void BM_LongDoubleSubtract(benchmark::State& state) {
  TimeX87(state, [](long double a, long double b) { return a - b; });
}
void BM_LongDoubleMultiply(benchmark::State& state) {
  TimeX87(state, [](long double a, long double b) { return a * b; });
}
void BM_LongDoubleDivide(benchmark::State& state) {
  TimeX87(state, [](long double a, long double b) { return a / b; });
}
BENCHMARK(BM_ExtendedAdd);
BENCHMARK(BM_ExtendedSubtract);
BENCHMARK(BM_ExtendedMultiply);
BENCHMARK(BM_ExtendedDivide);
BENCHMARK(BM_LongDoubleAdd);
BENCHMARK(BM_LongDoubleSubtract);
BENCHMARK(BM_LongDoubleMultiply);
BENCHMARK(BM_LongDoubleDivide);

// ---- Batch records -------------------------------------------------------------

// Arg: every n-th record has a bad weight (0: all good). A bad record costs an
// exception and an error text, so it is timed apart from the common case.
void BM_AppendBatchRecord(benchmark::State& state) {
  const stelvaro::BatchFormat format{.numbers = false, .separator = ','};
  const std::vector<std::string> records = MakeRecords(static_cast<int>(state.range(0)));
  std::string out;
  for (const std::string& record : records) stelvaro::AppendBatchRecord(record, out, format);
  // Twelve captions, each ending in its unit, then the error field.
  if (out.find("ккал\t\n") == std::string::npos) {
    state.SkipWithError("a good record gave no nutrition lines");
    return;
  }
  const std::size_t capacity = out.size();
  for (auto _ : state) {
    out.clear();
    out.reserve(capacity);  // no reallocation inside the timed loop after the first pass
    for (const std::string& record : records) stelvaro::AppendBatchRecord(record, out, format);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * records.size()));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * capacity));
}
BENCHMARK(BM_AppendBatchRecord)->Arg(0)->Arg(20);

}  // namespace
