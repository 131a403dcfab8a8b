// Writes the case file tests/numeric/extended_reference_test.cpp replays on every
// processor: operands in the 80-bit extended format and the results MPFR gives
// for them. MPFR is the reference: precision 64, the format's exponent range,
// subnormals emulated with mpfr_subnormalize, round to nearest even. Nothing
// here comes from calc/; only the NaN rules, which MPFR has no notion of, are
// written out below from the x87 unit's documented behaviour.
//
// To regenerate the committed file (from the top of the source tree, with
// libmpfr-dev installed):
//   g++ -std=c++20 -O2 -o build/make_extended_cases tools/make_extended_cases.cpp -lmpfr -lgmp
//   build/make_extended_cases tests/numeric/extended_reference_cases.bin
// A build on the build machine with MPFR does the same in its test
// extended_reference_cases_regenerated, which fails when the committed file
// is not what this program writes.
// The output depends on nothing but this file and MPFR's correct rounding:
// the operands come from std::mt19937_64 with fixed seeds, whose sequence the
// C++ standard fixes.
//
// File format, every number little-endian:
//   8 bytes  "STVXREF1"
//   then sections, each: 1 byte operation, 4 bytes record count, the records.
//   '+' '-' '*' '/'  operand, operand, result         30 bytes a record
//   'r'              operand, result (to integer)     20 bytes
//   'd'              operand, the double's 8 bytes    18 bytes
//   'c'              operand, operand, 1 byte order   21 bytes (0 <, 1 =, 2 >, 3 unordered)
//   An operand or result is 10 bytes: the 64-bit significand, then 16 bits
//   of sign (the top bit) and biased exponent, as the x87 unit stores it.
#include <gmp.h>
#include <mpfr.h>

#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

static_assert(sizeof(unsigned long) == 8, "operands are set through mpfr_set_ui_2exp");

constexpr int kBias = 16383;
constexpr std::uint16_t kTopExponent = 0x7FFF;
constexpr std::uint64_t kTop = 1ULL << 63;
constexpr std::uint64_t kQuiet = 1ULL << 62;
// In MPFR's terms (x = m × 2^e, 1/2 <= m < 1): the largest finite value lies
// below 2^16384, the smallest denormal is 2^-16445.
constexpr mpfr_exp_t kEmax = 16384;
constexpr mpfr_exp_t kEmin = -16444;
// Weight of a denormal's lowest significand bit, and of a normal value's.
constexpr long kDenormalScale = 1 - kBias - 63;
long NormalScale(int biased) { return static_cast<long>(biased) - kBias - 63; }

struct Value {
  bool negative = false;
  std::uint16_t exponent = 0;  // biased
  std::uint64_t significand = 0;
};

bool IsNaN(Value v) { return v.exponent == kTopExponent && v.significand != kTop; }
bool IsProper(Value v) { return (v.exponent != 0) == ((v.significand & kTop) != 0); }
Value Negated(Value v) { return {!v.negative, v.exponent, v.significand}; }

constexpr Value kDefaultNaN{true, kTopExponent, kTop | kQuiet};  // the unit's "real indefinite"

// ±m × 2^scale when the format holds it exactly, normal or denormal.
std::optional<Value> Encode(bool negative, std::uint64_t m, long scale) {
  if (m == 0) return Value{negative, 0, 0};
  const int shift = std::countl_zero(m);
  m <<= shift;
  scale -= shift;
  const long biased = scale + 63 + kBias;
  if (biased >= kTopExponent) return std::nullopt;
  if (biased >= 1) return Value{negative, static_cast<std::uint16_t>(biased), m};
  const long down = 1 - biased;
  if (down >= 64 || (m & ((1ULL << down) - 1)) != 0) return std::nullopt;
  return Value{negative, 0, m >> down};
}

class Real {
 public:
  explicit Real(mpfr_prec_t precision = 64) { mpfr_init2(x_, precision); }
  ~Real() { mpfr_clear(x_); }
  Real(const Real&) = delete;
  Real& operator=(const Real&) = delete;
  mpfr_ptr get() { return x_; }

 private:
  mpfr_t x_;
};

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "make_extended_cases: %s\n", what);
  std::exit(2);
}

// Exact: 64 bits of significand at precision 64. Not for NaNs.
void SetReal(mpfr_ptr x, Value v) {
  if (v.exponent == kTopExponent) {
    mpfr_set_inf(x, v.negative ? -1 : 1);
    return;
  }
  const long scale = v.exponent == 0 ? kDenormalScale : NormalScale(v.exponent);
  if (mpfr_set_ui_2exp(x, v.significand, scale, MPFR_RNDN) != 0) Fail("an operand did not convert exactly");
  mpfr_setsign(x, x, v.negative, MPFR_RNDN);
}

// The fields of a value MPFR has already rounded to the format.
Value FromReal(mpfr_ptr x) {
  const bool negative = mpfr_signbit(x) != 0;
  if (mpfr_inf_p(x)) return {negative, kTopExponent, kTop};
  if (mpfr_zero_p(x)) return {negative, 0, 0};
  const long biased = static_cast<long>(mpfr_get_exp(x)) - 1 + kBias;
  const long scale = biased >= 1 ? NormalScale(static_cast<int>(biased)) : kDenormalScale;
  Real integer;
  mpfr_abs(integer.get(), x, MPFR_RNDN);
  mpfr_mul_2si(integer.get(), integer.get(), -scale, MPFR_RNDN);
  if (!mpfr_integer_p(integer.get()) || !mpfr_fits_ulong_p(integer.get(), MPFR_RNDN)) {
    Fail("a result is not on the format's grid");
  }
  const Value v{negative, static_cast<std::uint16_t>(biased >= 1 ? biased : 0), mpfr_get_ui(integer.get(), MPFR_RNDN)};
  if (!IsProper(v)) Fail("a result has no proper encoding");
  return v;
}

// A NaN operand comes through made quiet; of two, a quiet one before a
// signalling one, else the larger significand (pairs of equal significands
// and different signs are not generated).
Value PropagatedNaN(Value a, Value b) {
  Value chosen = IsNaN(a) ? a : b;
  if (IsNaN(a) && IsNaN(b)) {
    const bool aQuiet = (a.significand & kQuiet) != 0;
    const bool bQuiet = (b.significand & kQuiet) != 0;
    if (aQuiet != bQuiet) {
      chosen = aQuiet ? a : b;
    } else {
      chosen = a.significand >= b.significand ? a : b;
    }
  }
  chosen.significand |= kQuiet;
  return chosen;
}

Value Arithmetic(char operation, Value a, Value b) {
  if (IsNaN(a) || IsNaN(b)) return PropagatedNaN(a, b);
  Real x, y, r;
  SetReal(x.get(), a);
  SetReal(y.get(), b);
  int ternary = 0;
  switch (operation) {
    case '+': ternary = mpfr_add(r.get(), x.get(), y.get(), MPFR_RNDN); break;
    case '-': ternary = mpfr_sub(r.get(), x.get(), y.get(), MPFR_RNDN); break;
    case '*': ternary = mpfr_mul(r.get(), x.get(), y.get(), MPFR_RNDN); break;
    default: ternary = mpfr_div(r.get(), x.get(), y.get(), MPFR_RNDN); break;
  }
  if (mpfr_nan_p(r.get())) return kDefaultNaN;  // an invalid operation
  mpfr_subnormalize(r.get(), ternary, MPFR_RNDN);
  return FromReal(r.get());
}

Value RoundToInteger(Value a) {
  if (IsNaN(a)) return {a.negative, a.exponent, a.significand | kQuiet};
  Real x, r;
  SetReal(x.get(), a);
  mpfr_roundeven(r.get(), x.get());  // exact at precision 64
  return FromReal(r.get());
}

std::uint64_t ToDoubleBits(Value a) {
  const std::uint64_t sign = a.negative ? 1ULL << 63 : 0;
  if (IsNaN(a)) {  // quiet, keeping the payload's top 51 bits
    return sign | (0x7FFULL << 52) | (1ULL << 51) | ((a.significand >> 11) & ((1ULL << 51) - 1));
  }
  Real x;
  SetReal(x.get(), a);
  // Rounds once to the double format, its denormals and overflow included.
  return std::bit_cast<std::uint64_t>(mpfr_get_d(x.get(), MPFR_RNDN));
}

std::uint8_t Order(Value a, Value b) {
  if (IsNaN(a) || IsNaN(b)) return 3;
  Real x, y;
  SetReal(x.get(), a);
  SetReal(y.get(), b);
  const int c = mpfr_cmp(x.get(), y.get());
  return c < 0 ? 0 : c == 0 ? 1 : 2;
}

// The operands, by operation; the results are computed when written.
class Cases {
 public:
  void Binary(char operation, Value a, Value b) {
    if (!IsProper(a) || !IsProper(b)) Fail("an improper operand was generated");
    if (IsNaN(a) && IsNaN(b) && a.significand == b.significand && a.negative != b.negative) return;
    pairs_[operation].push_back({a, b});
  }
  void Binary(char operation, std::optional<Value> a, std::optional<Value> b) {
    if (a && b) Binary(operation, *a, *b);
  }
  void AllArithmetic(Value a, Value b) {
    for (const char operation : {'+', '-', '*', '/'}) Binary(operation, a, b);
  }
  void Unary(char operation, std::optional<Value> a) {
    if (!a) return;
    if (!IsProper(*a)) Fail("an improper operand was generated");
    singles_[operation].push_back(*a);
  }

  std::size_t Count(char operation) const {
    const auto p = pairs_.find(operation);
    const auto s = singles_.find(operation);
    return (p == pairs_.end() ? 0 : p->second.size()) + (s == singles_.end() ? 0 : s->second.size());
  }

  void Write(const char* path) const {
    std::string out = "STVXREF1";
    const auto put = [&out](std::uint64_t value, int bytes) {
      for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    const auto putValue = [&](Value v) {
      put(v.significand, 8);
      put((v.negative ? 0x8000U : 0U) | v.exponent, 2);
    };
    const auto header = [&](char operation, std::size_t count) {
      out.push_back(operation);
      put(count, 4);
    };
    for (const char operation : {'+', '-', '*', '/', 'c'}) {
      const auto& list = pairs_.at(operation);
      header(operation, list.size());
      for (const auto& [a, b] : list) {
        putValue(a);
        putValue(b);
        if (operation == 'c') {
          out.push_back(static_cast<char>(Order(a, b)));
        } else {
          putValue(Arithmetic(operation, a, b));
        }
      }
    }
    for (const char operation : {'r', 'd'}) {
      const auto& list = singles_.at(operation);
      header(operation, list.size());
      for (const Value a : list) {
        putValue(a);
        if (operation == 'r') {
          putValue(RoundToInteger(a));
        } else {
          put(ToDoubleBits(a), 8);
        }
      }
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!file.flush()) Fail("cannot write the case file");
  }

 private:
  std::map<char, std::vector<std::pair<Value, Value>>> pairs_;
  std::map<char, std::vector<Value>> singles_;
};

// Operands weighted towards where rounding goes wrong.
class Source {
 public:
  explicit Source(std::uint64_t seed) : random_(seed) {}

  std::uint64_t Bits() { return random_(); }
  int Below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }
  int Between(int low, int high) { return low + Below(high - low + 1); }
  bool Coin() { return (random_() & 1) != 0; }
  // 64 random bits shifted right by low to high places. (Each draw is a
  // statement of its own: the order in which a call's arguments or an
  // operator's operands are evaluated is not fixed, the file must be.)
  std::uint64_t Shifted(int low, int high) {
    const int shift = Between(low, high);
    return Bits() >> shift;
  }

  // A normal significand: all ones, a power of two, two bits, a run of
  // ones, a short one, or anything.
  std::uint64_t Significand() {
    switch (Below(8)) {
      case 0: return ~0ULL;
      case 1: return kTop;
      case 2: return kTop | (1ULL << Below(63));
      case 3: return ~0ULL << Below(64);
      case 4: return kTop | Shifted(20, 62);
      default: return kTop | Bits();
    }
  }
  Value NaN() {
    std::uint64_t significand = kTop | Shifted(1, 2);  // quiet or signalling
    if (significand == kTop) significand |= 1;
    return {Coin(), kTopExponent, significand};
  }
  Value Denormal() { return {Coin(), 0, Shifted(1, 63)}; }
  Value Normal(int lowest, int highest) {
    return {Coin(), static_cast<std::uint16_t>(Between(lowest, highest)), Significand()};
  }
  Value Any() {
    const int kind = Below(100);
    if (kind == 0) return {Coin(), 0, 0};
    if (kind == 1) return {Coin(), kTopExponent, kTop};
    if (kind == 2) return NaN();
    if (kind < 8) return Denormal();
    if (kind < 40) return Normal(1, 0x7FFE);
    if (kind < 55) return Coin() ? Normal(1, 200) : Normal(0x7FFE - 200, 0x7FFE);
    return Normal(kBias - 70, kBias + 70);  // near one another: cancellation, quotients near one
  }

 private:
  std::mt19937_64 random_;
};

// The inverse of an odd number modulo 2^64 (Newton's iteration).
std::uint64_t InverseModTwoTo64(std::uint64_t odd) {
  std::uint64_t inverse = odd;  // right to 3 bits
  for (int i = 0; i < 5; ++i) inverse *= 2 - odd * inverse;
  return inverse;
}

int BitLength(unsigned __int128 m) {
  const auto high = static_cast<std::uint64_t>(m >> 64);
  return high != 0 ? 128 - std::countl_zero(high) : 64 - std::countl_zero(static_cast<std::uint64_t>(m));
}

// What lies below the rounding place of an exact result, t bits of it.
enum class Tail { kTie, kAboveTie, kBelowTie };
std::uint64_t TailBits(Tail tail, int t) {
  const std::uint64_t half = 1ULL << (t - 1);
  switch (tail) {
    case Tail::kTie: return half;
    case Tail::kAboveTie: return half + 1;  // decided only by the lowest bit
    default: return half - 1;
  }
}

// a × b whose exact product, rounded to `kept` bits (64 for a normal result,
// fewer for a denormal), lies exactly on a tie or beside one by its lowest
// bit only.
std::optional<std::pair<Value, Value>> NearTieProduct(Source& s, int kept, Tail tail) {
  const int na = kept;
  const int nb = s.Between(2, 64);
  const int length = na + nb - s.Below(2);  // of the product
  const int t = length - kept;
  if (t < 1 || t > nb || (t == 1 && tail != Tail::kTie)) return std::nullopt;
  const std::uint64_t a = (na == 64 ? s.Bits() : s.Bits() >> (64 - na)) | 1 | (1ULL << (na - 1));
  const std::uint64_t tailBits = TailBits(tail, t);
  const std::uint64_t lowMask = t == 64 ? ~0ULL : (1ULL << t) - 1;
  const std::uint64_t low = tailBits * InverseModTwoTo64(a) & lowMask;
  std::uint64_t b = low;
  if (t < nb) b |= ((s.Bits() << t) | (1ULL << (nb - 1))) & (nb == 64 ? ~0ULL : (1ULL << nb) - 1);
  if (b >> (nb - 1) != 1) return std::nullopt;
  const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
  if (BitLength(product) != length || (static_cast<std::uint64_t>(product) & lowMask) != tailBits) {
    return std::nullopt;
  }
  // Scales: anywhere in the normal range, or the kept bits' lowest at the
  // denormals' lowest place.
  const long sum = kept == 64 ? s.Between(-16000, 16000) - (length - 1) : kDenormalScale - t;
  const long aScale = sum / 2 + s.Between(-100, 100);
  const bool negative = s.Coin();
  auto x = Encode(negative, a, aScale);
  auto y = Encode(s.Coin(), b, sum - aScale);
  if (!x || !y) return std::nullopt;
  return std::pair{*x, *y};
}

// a / b just beside a tie of its result rounded to `kept` bits: a = (b·m + r)
// / 2^shift for an odd m of kept + 1 bits, a small odd r, so that a / b = m /
// 2^shift + r / (b·2^shift). (A quotient is never exactly a tie.)
std::optional<std::pair<Value, Value>> NearTieQuotient(Source& s, int kept) {
  const std::uint64_t b = s.Bits() | kTop | 1;
  const long size = s.Between(0, 3) * 2 + 1;
  const long r = s.Coin() ? size : -size;
  const int shift = kept + 1 + s.Below(2);
  mpz_t B, M, N, modulus;
  mpz_inits(B, M, N, modulus, nullptr);
  mpz_import(B, 1, 1, sizeof b, 0, 0, &b);
  mpz_ui_pow_ui(modulus, 2, shift);
  mpz_invert(M, B, modulus);  // b is odd
  mpz_mul_si(M, M, -r);
  mpz_mod(M, M, modulus);
  std::optional<std::pair<Value, Value>> result;
  if (mpz_sizeinbase(M, 2) == static_cast<std::size_t>(kept + 1)) {
    mpz_mul(N, B, M);
    if (r > 0) mpz_add_ui(N, N, static_cast<unsigned long>(r));
    if (r < 0) mpz_sub_ui(N, N, static_cast<unsigned long>(-r));
    if (mpz_scan1(N, 0) < static_cast<mp_bitcnt_t>(shift)) Fail("the quotient construction is wrong");
    mpz_tdiv_q_2exp(N, N, shift);
    if (mpz_sizeinbase(N, 2) <= 64) {
      const std::uint64_t a = mpz_get_ui(N);
      // The result's lowest kept bit weighs 2^(1 - shift + aScale - bScale).
      const long bScale = -63 + s.Between(-8000, 8000);
      const long aScale = kept == 64 ? s.Between(-8000, 8000) : kDenormalScale + shift - 1 + bScale;
      const auto x = Encode(s.Coin(), a, aScale);
      const auto y = Encode(s.Coin(), b, bScale);
      if (x && y) result = std::pair{*x, *y};
    }
  }
  mpz_clears(B, M, N, modulus, nullptr);
  return result;
}

// a × b or a / b within a few units of 2^-64 of target × 2^targetScale
// (target of 128 bits at most, its top bit at 127 or 126).
std::optional<std::pair<Value, Value>> NearProduct(Source& s, unsigned __int128 target, long targetScale,
                                                   bool quotient) {
  const std::uint64_t free = s.Bits() | kTop;
  const long delta = s.Between(-3, 3);
  std::uint64_t other;
  long sum;        // of the two operands' scales (difference, for a quotient)
  if (quotient) {  // a = target × b / 2^127: a / b = target / 2^127
    const unsigned __int128 high =
        (target >> 64) * free + ((static_cast<unsigned __int128>(target & ~0ULL) * free) >> 64);
    const unsigned __int128 rounded = (high >> 63) + delta;
    if (BitLength(rounded) != 64) return std::nullopt;
    other = static_cast<std::uint64_t>(rounded);
    sum = targetScale + 127;
  } else {  // b = target / a
    const unsigned __int128 q = target / free + static_cast<unsigned __int128>(delta);
    if (BitLength(q) != 64) return std::nullopt;
    other = static_cast<std::uint64_t>(q);
    sum = targetScale;
  }
  const long bScale = s.Between(-8000, 8000) - 63;
  const long aScale = quotient ? sum + bScale : sum - bScale;
  const bool negative = s.Coin();
  const auto x = Encode(negative, quotient ? other : free, aScale);
  const auto y = Encode(s.Coin(), quotient ? free : other, bScale);
  if (!x || !y) return std::nullopt;
  return std::pair{*x, *y};
}

constexpr Value kMaxFinite{false, 0x7FFE, ~0ULL};
constexpr Value kMinNormal{false, 1, kTop};

void AddRandom(Cases& cases, Source& s, int count) {
  for (int i = 0; i < count; ++i) {
    const Value a = s.Any();
    const Value b = s.Any();
    cases.AllArithmetic(a, b);
    const Value c = s.Any();
    const Value d = s.Any();
    cases.Binary('c', c, d);
  }
}

// Every pair of a fixed set of special and boundary values, each operation.
void AddSpecials(Cases& cases, Source& s) {
  std::vector<Value> values;
  for (const bool negative : {false, true}) {
    for (const Value v :
         {Value{false, 0, 0}, Value{false, kTopExponent, kTop}, Value{false, 0, 1}, Value{false, 0, kTop - 1},
          kMinNormal, Value{false, 1, kTop | 1}, kMaxFinite, Value{false, kBias, kTop}, Value{false, kBias + 1, kTop},
          Value{false, kBias - 1, kTop}, Value{false, kBias + 1, kTop | (kTop >> 1)}, Value{false, kBias, ~0ULL}}) {
      values.push_back({negative, v.exponent, v.significand});
    }
  }
  values.push_back({false, kTopExponent, kTop | kQuiet | 12345});
  values.push_back({true, kTopExponent, kTop | 777});  // signalling
  values.push_back(kDefaultNaN);
  for (int i = 0; i < 6; ++i) values.push_back(s.Any());
  for (const Value a : values) {
    for (const Value b : values) {
      cases.AllArithmetic(a, b);
      cases.Binary('c', a, b);
    }
    cases.Unary('r', a);
    cases.Unary('d', a);
  }
}

// x - x, x + (-x) and the like: +0, exactly, for every x; -0 - -0 and the
// other sums of zeros keep their own rule.
void AddCancellation(Cases& cases, Source& s, int count) {
  for (int i = 0; i < count; ++i) {
    const Value x = i % 5 == 0 ? s.Denormal() : i % 17 == 0 ? Value{s.Coin(), 0, 0} : s.Any();
    cases.Binary('-', x, x);
    cases.Binary('+', x, Negated(x));
    cases.Binary('c', x, x);
    cases.Binary('c', x, Negated(x));
  }
}

// Sums whose smaller term falls at, just below or just above half a unit of
// the larger one's last place, down to far below it (sticky only), including
// borrows from a power of two and sums at the top of the range.
void AddNearTieSums(Cases& cases, Source& s, int count) {
  for (int i = 0; i < count; ++i) {
    const int exponent = i % 8 == 0   ? s.Between(0x7FFE - 3, 0x7FFE)
                         : i % 8 == 1 ? s.Between(60, 140)
                                      : s.Between(kBias - 500, kBias + 500);
    const std::uint64_t high = i % 4 == 0   ? kTop
                               : i % 4 == 1 ? ~0ULL - static_cast<std::uint64_t>(s.Below(4))
                                            : s.Significand();
    const Value a{s.Coin(), static_cast<std::uint16_t>(exponent), high};
    int gap = s.Between(62, 66);
    if (i % 3 == 0) gap += s.Below(70);
    std::uint64_t low;
    switch (s.Below(5)) {
      case 0: low = kTop; break;                          // exactly half, if the gap is 64
      case 1: low = kTop | 1; break;                      // half and the least bit
      case 2: low = ~0ULL; break;                         // just below the next place
      case 3: low = kTop | (1ULL << s.Below(20)); break;  // half and a low bit
      default: low = kTop | s.Shifted(30, 63); break;
    }
    const std::optional<Value> b =
        exponent - gap >= 1 ? std::optional<Value>(Value{s.Coin(), static_cast<std::uint16_t>(exponent - gap), low})
                            : Encode(s.Coin(), low, NormalScale(exponent) - gap);
    cases.Binary('+', a, b);
    cases.Binary('-', a, b);
    cases.Binary('-', b, a);
  }
}

// Sums within a few units of the largest finite value, where overflow to
// infinity begins half a unit above it.
void AddNearOverflowSums(Cases& cases, Source& s, int count) {
  for (int i = 0; i < count; ++i) {
    const Value a{s.Coin(), 0x7FFE, ~0ULL - static_cast<std::uint64_t>(s.Below(16))};
    // j quarter units, and a trace.
    const std::uint64_t j = static_cast<std::uint64_t>(s.Between(1, 12));
    const std::uint64_t trace = s.Coin() ? 1 : 1ULL << 20;
    const auto b = Encode(s.Coin(), (j << 40) | trace, NormalScale(0x7FFE) - 2 - 40);
    cases.Binary('+', a, b);
    cases.Binary('-', a, b);
    cases.Binary('c', a, kMaxFinite);
  }
}

// Sums around the smallest normal value and within the denormals (exact, but
// the encoding changes there).
void AddNearUnderflowSums(Cases& cases, Source& s, int count) {
  for (int i = 0; i < count; ++i) {
    const Value a{s.Coin(), static_cast<std::uint16_t>(s.Between(1, 3)), kTop | s.Shifted(1, 63)};
    const Value d = s.Denormal();
    const Value e = s.Denormal();
    cases.Binary('+', a, d);
    cases.Binary('-', a, d);
    cases.Binary('+', d, e);
    cases.Binary('c', a, d);
  }
}

void AddNearTieProducts(Cases& cases, Source& s, int count) {
  for (int added = 0; added < count;) {
    const int kept = added % 3 == 0 ? s.Between(1, 63) : 64;
    const auto tail = static_cast<Tail>(s.Below(3));
    if (const auto pair = NearTieProduct(s, kept, tail)) {
      cases.Binary('*', pair->first, pair->second);
      cases.Binary('*', pair->second, pair->first);
      added += 2;
    }
  }
}

void AddNearTieQuotients(Cases& cases, Source& s, int count) {
  for (int added = 0; added < count;) {
    const int kept = added % 3 == 0 ? s.Between(1, 63) : 64;
    if (const auto pair = NearTieQuotient(s, kept)) {
      cases.Binary('/', pair->first, pair->second);
      ++added;
    }
  }
}

// Products and quotients a few units of 2^-64 from the thresholds: overflow
// (half a unit above the largest finite value), the smallest normal value,
// half the smallest denormal (the last tie before zero) and one and a half
// of it.
void AddNearThresholdProducts(Cases& cases, Source& s, int count) {
  using U = unsigned __int128;
  const U two127 = static_cast<U>(1) << 127;
  const std::pair<U, long> thresholds[] = {
      {two127 - (static_cast<U>(1) << 62), 16257},  // (2^64 - 1/2) × 2^(16383 - 63)
      {two127, -16509},                             // 2^-16382
      {two127, -16573},                             // 2^-16446
      {3 * (two127 >> 1), -16572},                  // 3 × 2^-16446
  };
  for (int added = 0; added < count;) {
    const auto& [target, scale] = thresholds[added % 4];
    const bool quotient = s.Coin();
    if (const auto pair = NearProduct(s, target, scale, quotient)) {
      cases.Binary(quotient ? '/' : '*', pair->first, pair->second);
      ++added;
    }
  }
}

void AddRoundToInteger(Cases& cases, Source& s, int count) {
  for (int i = 0; i < count; ++i) {
    switch (i % 4) {
      case 0: cases.Unary('r', s.Any()); break;
      case 1:  // where integers and fractions meet
        cases.Unary('r', Value{s.Coin(), static_cast<std::uint16_t>(kBias + s.Between(-3, 66)), s.Significand()});
        break;
      default: {                            // n + 1/2 exactly, or beside it by the lowest bit of 64
        const int bits = s.Between(1, 63);  // of n + 1/2, written as 2n + 1
        const std::uint64_t twice = (s.Bits() >> (64 - bits)) | 1 | (1ULL << (bits - 1));
        const int room = 64 - bits;
        const int nudge = room == 0 ? 0 : s.Between(-1, 1);
        const std::uint64_t m = (room == 0 ? twice : twice << room) + static_cast<std::uint64_t>(nudge);
        cases.Unary('r', Encode(s.Coin(), m, -1 - room));
        break;
      }
    }
  }
}

void AddToDouble(Cases& cases, Source& s, int count) {
  for (int i = 0; i < count; ++i) {
    const bool negative = s.Coin();
    switch (i % 6) {
      case 0: cases.Unary('d', s.Any()); break;
      case 1:  // around the double overflow threshold, 2^1024 - 2^970
        cases.Unary('d',
                    Value{negative, static_cast<std::uint16_t>(kBias + 1023 + s.Between(-1, 1)),
                          s.Coin() ? (~0ULL << 10) + static_cast<std::uint64_t>(s.Between(-2, 2)) : s.Significand()});
        break;
      case 2:  // a tie, or beside one by the lowest bit, at the double's last place
      case 3: {
        const int exponent = s.Between(-1022 - 60, 1023);
        const int dropped = exponent >= -1022 ? 11 : std::min(64, 11 + (-1022 - exponent));
        std::uint64_t m = kTop | s.Bits();
        const std::uint64_t half = 1ULL << (dropped - 1);
        const std::uint64_t mask = dropped == 64 ? ~0ULL : (1ULL << dropped) - 1;
        m = (m & ~mask) | ((half + static_cast<std::uint64_t>(s.Between(-1, 1))) & mask) | (dropped == 64 ? kTop : 0);
        cases.Unary('d', Value{negative, static_cast<std::uint16_t>(kBias + exponent), m});
        break;
      }
      case 4:  // the double denormals and just below them
        cases.Unary('d',
                    Value{negative, static_cast<std::uint16_t>(kBias + s.Between(-1022 - 66, -1020)), s.Significand()});
        break;
      default: cases.Unary('d', i % 12 == 5 ? s.Denormal() : s.Normal(kBias - 1100, kBias + 1100)); break;
    }
  }
}

// Neighbours: one unit apart, across the denormal boundary and the top of the
// range, and against the other sign.
void AddComparisons(Cases& cases, Source& s, int count) {
  for (int i = 0; i < count; ++i) {
    const Value a = s.Any();
    Value b = a;
    if (a.exponent != kTopExponent && a.significand != ~0ULL && a.significand != kTop - 1) ++b.significand;
    if (s.Coin()) b.negative = !b.negative;
    cases.Binary('c', a, b);
    cases.Binary('c', b, a);
  }
  const Value pairs[][2] = {{Value{false, 0, kTop - 1}, kMinNormal},
                            {kMaxFinite, Value{false, kTopExponent, kTop}},
                            {Value{false, 0, 0}, Value{true, 0, 0}},
                            {Value{true, 0, 1}, Value{false, 0, 0}}};
  for (const auto& p : pairs) {
    cases.Binary('c', p[0], p[1]);
    cases.Binary('c', p[1], p[0]);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_extended_cases OUTPUT\n");
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  mpfr_set_emin(kEmin);
  mpfr_set_emax(kEmax);

  Cases cases;
  Source s(0x57E1A0);
  AddSpecials(cases, s);
  AddRandom(cases, s, 24000);
  AddCancellation(cases, s, 6000);
  AddNearTieSums(cases, s, 12000);
  AddNearOverflowSums(cases, s, 2000);
  AddNearUnderflowSums(cases, s, 3000);
  AddNearTieProducts(cases, s, 20000);
  AddNearTieQuotients(cases, s, 14000);
  AddNearThresholdProducts(cases, s, 8000);
  AddRoundToInteger(cases, s, 20000);
  AddToDouble(cases, s, 24000);
  AddComparisons(cases, s, 4000);
  cases.Write(argv[1]);

  std::size_t total = 0;
  for (const char operation : {'+', '-', '*', '/', 'r', 'd', 'c'}) {
    std::printf("%c %zu\n", operation, cases.Count(operation));
    total += cases.Count(operation);
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::printf("total %zu cases in %.1f s\n", total, took.count());
  return 0;
}
