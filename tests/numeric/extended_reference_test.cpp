// The extended type against results computed once by an independent
// reference (MPFR, through tools/make_extended_cases.cpp), replayed bit for
// bit. Unlike the tests against the x87 unit this runs on every processor.
#include <gtest/gtest.h>

#include <bit>
#include <compare>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "numeric/extended.h"
#include "tests/numeric/numeric_test_support.h"

namespace stelvaro {
namespace {

using testing::Bits;

// Replays precomputed operands and results from one binary case file and fails wherever the
// extended type's answer differs by a single bit. The first test to ask for cases loads the whole
// file, splits it into one section per operation letter and keeps it for the tests that follow.
// Each test then walks its section record by record, decodes operands and expected result from
// fixed offsets, and compares. A malformed or missing file throws instead of leaving a test with
// nothing to check.
constexpr char kMagic[] = "STVXREF1";

// The case file's records of one operation, as raw bytes.
struct Section {
  std::size_t recordSize = 0;
  std::size_t count = 0;
  std::string bytes;
};

// Operands and extended results take 10 bytes each: arithmetic has two operands and a result (30),
// 'r' an operand and a result (20), 'd' an operand and an 8-byte double (18), 'c' two operands and
// a one-byte order (21). The offsets used in the tests must match these sizes.
std::size_t RecordSize(char operation) {
  switch (operation) {
    case '+':
    case '-':
    case '*':
    case '/': return 30;
    case 'r': return 20;
    case 'd': return 18;
    case 'c': return 21;
    default: throw std::runtime_error(std::string("unknown operation in the case file: ") + operation);
  }
}

std::uint64_t LittleEndian(const char* bytes, int count) {
  std::uint64_t value = 0;
  // Starts at the last, most significant byte: 34 12 gives 0x12, then 0x1234. The cast matters
  // where char is signed, since a byte such as 0xFF would otherwise sign-extend and set all the
  // higher bits.
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[i]);
  return value;
}

// The significand is in bytes 0 to 7; the next two hold the sign in bit 15 and the biased exponent
// below it, so 0xC000 means negative with exponent 0x4000.
Extended Decode(const char* bytes) {
  const auto signAndExponent = static_cast<std::uint16_t>(LittleEndian(bytes + 8, 2));
  return Extended::FromBits((signAndExponent & 0x8000) != 0, signAndExponent & 0x7FFF, LittleEndian(bytes, 8));
}

std::map<char, Section> ReadCaseFile() {
  std::ifstream file(STELVARO_EXTENDED_CASES, std::ios::binary);
  if (!file) throw std::runtime_error("cannot open " STELVARO_EXTENDED_CASES);
  file.seekg(0, std::ios::end);
  std::string all(static_cast<std::size_t>(file.tellg()), '\0');
  file.seekg(0);
  if (!file.read(all.data(), static_cast<std::streamsize>(all.size()))) {
    throw std::runtime_error("cannot read " STELVARO_EXTENDED_CASES);
  }
  // A file shorter than eight bytes also fails here, because the comparison then sees a shorter
  // string.
  if (all.compare(0, 8, kMagic) != 0) throw std::runtime_error("not a case file: " STELVARO_EXTENDED_CASES);
  std::map<char, Section> sections;
  std::size_t at = 8;
  while (at < all.size()) {
    // A header is the operation letter and a 4-byte count. Checking for all five bytes first also
    // keeps the subtraction after `at += 5` from wrapping.
    if (all.size() - at < 5) throw std::runtime_error("the case file ends inside a section header");
    const char operation = all[at];
    Section& section = sections[operation];
    section.recordSize = RecordSize(operation);
    section.count = LittleEndian(all.data() + at + 1, 4);
    at += 5;
    // Dividing avoids a product that could overflow a narrow size_t. With 65 bytes left and
    // 30-byte records, two fit, so a count of 3 is refused.
    if ((all.size() - at) / section.recordSize < section.count) throw std::runtime_error("the case file is cut short");
    section.bytes = all.substr(at, section.count * section.recordSize);
    at += section.bytes.size();
  }
  return sections;
}

const std::map<char, Section>& Cases() {
  // Initialised on first use. If reading throws, the static stays uninitialised and the next call
  // tries again.
  static const std::map<char, Section> sections = ReadCaseFile();
  return sections;
}

const Section& CasesOf(char operation) {
  const auto found = Cases().find(operation);
  if (found == Cases().end()) throw std::runtime_error(std::string("no cases for ") + operation);
  return found->second;
}

std::string Hex(std::uint64_t bits) {
  char text[24];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(bits));
  return text;
}

// Field by field: formatting every result as text would take most of the
// replay's time, under an emulator above all.
bool SameBits(Extended a, Extended b) {
  // Stricter than ==, which treats +0 and -0 as equal and a NaN as unequal to itself.
  return a.Negative() == b.Negative() && a.BiasedExponent() == b.BiasedExponent() && a.Significand() == b.Significand();
}

// Enough mismatches to see a pattern; the count says how many there are.
constexpr int kShownMismatches = 20;

// Replays every case of one operation; `mismatch` describes what is wrong
// with a case, or gives nothing when it agrees with the reference.
template <typename Mismatch>
void Replay(char operation, const Mismatch& mismatch) {
  const Section& section = CasesOf(operation);
  int mismatches = 0;
  for (std::size_t i = 0; i < section.count; ++i) {
    const std::optional<std::string> wrong = mismatch(section.bytes.data() + i * section.recordSize);
    // The counter advances for every mismatch, even once messages stop: 100 mismatches print 20
    // messages, and the final check still reports 100.
    if (wrong && ++mismatches <= kShownMismatches) ADD_FAILURE() << *wrong << " (case " << i << ")";
  }
  EXPECT_EQ(mismatches, 0) << "of " << section.count << " cases of " << operation;
}

void ReplayArithmetic(char operation, Extended (*ours)(Extended, Extended)) {
  Replay(operation, [&](const char* record) -> std::optional<std::string> {
    const Extended a = Decode(record);
    const Extended b = Decode(record + 10);
    const Extended expected = Decode(record + 20);
    const Extended got = ours(a, b);
    if (SameBits(got, expected)) return std::nullopt;
    std::ostringstream text;
    text << Bits(a) << " " << operation << " " << Bits(b) << ": reference " << Bits(expected) << ", ours " << Bits(got);
    return text.str();
  });
}

TEST(ExtendedAgainstReference, CaseFileHoldsEveryOperation) {
  std::size_t total = 0;
  for (const char operation : {'+', '-', '*', '/', 'r', 'd', 'c'}) {
    // A section with a count of zero would let its replay pass without comparing anything, so each
    // operation needs a minimum. Seven minimums add up to only 70000, hence the separate check on
    // the total.
    EXPECT_GE(CasesOf(operation).count, 10000U) << operation;
    total += CasesOf(operation).count;
  }
  EXPECT_GE(total, 200000U);
}

TEST(ExtendedAgainstReference, Add) {
  ReplayArithmetic('+', [](Extended a, Extended b) { return a + b; });
}
TEST(ExtendedAgainstReference, Subtract) {
  ReplayArithmetic('-', [](Extended a, Extended b) { return a - b; });
}
TEST(ExtendedAgainstReference, Multiply) {
  ReplayArithmetic('*', [](Extended a, Extended b) { return a * b; });
}
TEST(ExtendedAgainstReference, Divide) {
  ReplayArithmetic('/', [](Extended a, Extended b) { return a / b; });
}

TEST(ExtendedAgainstReference, RoundToInteger) {
  Replay('r', [](const char* record) -> std::optional<std::string> {
    const Extended a = Decode(record);
    const Extended expected = Decode(record + 10);
    const Extended got = a.RoundToInteger();
    if (SameBits(got, expected)) return std::nullopt;
    std::ostringstream text;
    text << "round " << Bits(a) << ": reference " << Bits(expected) << ", ours " << Bits(got);
    return text.str();
  });
}

TEST(ExtendedAgainstReference, ToDouble) {
  Replay('d', [](const char* record) -> std::optional<std::string> {
    const Extended a = Decode(record);
    const std::uint64_t expected = LittleEndian(record + 10, 8);
    // Compared as integers so that the sign of zero and NaN bits count too.
    const auto got = std::bit_cast<std::uint64_t>(a.ToDouble());
    if (got == expected) return std::nullopt;
    std::ostringstream text;
    text << "double " << Bits(a) << ": reference " << Hex(expected) << ", ours " << Hex(got);
    return text.str();
  });
}

// Every comparison operator against the one order the reference gives.
TEST(ExtendedAgainstReference, Compare) {
  const Section& section = CasesOf('c');
  const char* const names[] = {"less", "equal", "greater", "unordered"};
  int mismatches = 0;
  for (std::size_t i = 0; i < section.count; ++i) {
    const char* record = section.bytes.data() + i * section.recordSize;
    const Extended a = Decode(record);
    const Extended b = Decode(record + 10);
    const auto expected = static_cast<unsigned char>(record[20]);
    // Guards the index into `names`; an order byte above 3 ends the test at once.
    ASSERT_LT(expected, 4U) << "case " << i;
    const std::partial_ordering order = a <=> b;
    // An unordered result is false against 0 in all three comparisons and so falls through to 3.
    const unsigned got = order < 0 ? 0 : order == 0 ? 1 : order > 0 ? 2 : 3;
    // For unordered operands (3) only != may be true, which is why >= is spelled out as 1 or 2 and
    // not as got >= 1.
    const bool operatorsAgree = (a < b) == (got == 0) && (a == b) == (got == 1) && (a > b) == (got == 2) &&
                                (a <= b) == (got <= 1) && (a >= b) == (got == 1 || got == 2) && (a != b) == (got != 1);
    if ((got != expected || !operatorsAgree) && ++mismatches <= kShownMismatches) {
      ADD_FAILURE() << Bits(a) << " <=> " << Bits(b) << ": reference " << names[expected] << ", ours " << names[got]
                    << (operatorsAgree ? "" : " (and the operators disagree)") << " (case " << i << ")";
    }
  }
  EXPECT_EQ(mismatches, 0) << "of " << section.count;
}

}  // namespace
}  // namespace stelvaro
