/*
 * Scales an extended value by a power of ten, splitting the exponent's magnitude into indexes for
 * three constant tables: steps of 1, of 32 and of 512. ToDecimalForm comes here to bring a value
 * to eighteen integer digits, TextToNumber to apply the written exponent less the count of
 * fraction digits. The header has to come before the tables, because its extern declarations give
 * these const arrays external linkage.
 */
#include "numeric/powers_of_ten.h"

namespace stelvaro {

// Each entry is the extended value nearest to its power of ten, as biased
// exponent and significand: 10^0 to 10^27 are exact, the rest carry one
// rounding each (the tests prove every entry against exact integer arithmetic).
const std::array<Extended, 32> kSmallPowersOfTen = {
    Extended::FromBits(false, 0x3FFF, 0x8000000000000000ULL),  // 10^0
    Extended::FromBits(false, 0x4002, 0xA000000000000000ULL),  // 10^1
    Extended::FromBits(false, 0x4005, 0xC800000000000000ULL),  // 10^2
    Extended::FromBits(false, 0x4008, 0xFA00000000000000ULL),  // 10^3
    Extended::FromBits(false, 0x400C, 0x9C40000000000000ULL),  // 10^4
    Extended::FromBits(false, 0x400F, 0xC350000000000000ULL),  // 10^5
    Extended::FromBits(false, 0x4012, 0xF424000000000000ULL),  // 10^6
    Extended::FromBits(false, 0x4016, 0x9896800000000000ULL),  // 10^7
    Extended::FromBits(false, 0x4019, 0xBEBC200000000000ULL),  // 10^8
    Extended::FromBits(false, 0x401C, 0xEE6B280000000000ULL),  // 10^9
    Extended::FromBits(false, 0x4020, 0x9502F90000000000ULL),  // 10^10
    Extended::FromBits(false, 0x4023, 0xBA43B74000000000ULL),  // 10^11
    Extended::FromBits(false, 0x4026, 0xE8D4A51000000000ULL),  // 10^12
    Extended::FromBits(false, 0x402A, 0x9184E72A00000000ULL),  // 10^13
    Extended::FromBits(false, 0x402D, 0xB5E620F480000000ULL),  // 10^14
    Extended::FromBits(false, 0x4030, 0xE35FA931A0000000ULL),  // 10^15
    Extended::FromBits(false, 0x4034, 0x8E1BC9BF04000000ULL),  // 10^16
    Extended::FromBits(false, 0x4037, 0xB1A2BC2EC5000000ULL),  // 10^17
    Extended::FromBits(false, 0x403A, 0xDE0B6B3A76400000ULL),  // 10^18
    Extended::FromBits(false, 0x403E, 0x8AC7230489E80000ULL),  // 10^19
    Extended::FromBits(false, 0x4041, 0xAD78EBC5AC620000ULL),  // 10^20
    Extended::FromBits(false, 0x4044, 0xD8D726B7177A8000ULL),  // 10^21
    Extended::FromBits(false, 0x4048, 0x878678326EAC9000ULL),  // 10^22
    Extended::FromBits(false, 0x404B, 0xA968163F0A57B400ULL),  // 10^23
    Extended::FromBits(false, 0x404E, 0xD3C21BCECCEDA100ULL),  // 10^24
    Extended::FromBits(false, 0x4052, 0x84595161401484A0ULL),  // 10^25
    Extended::FromBits(false, 0x4055, 0xA56FA5B99019A5C8ULL),  // 10^26
    Extended::FromBits(false, 0x4058, 0xCECB8F27F4200F3AULL),  // 10^27
    Extended::FromBits(false, 0x405C, 0x813F3978F8940984ULL),  // 10^28
    Extended::FromBits(false, 0x405F, 0xA18F07D736B90BE5ULL),  // 10^29
    Extended::FromBits(false, 0x4062, 0xC9F2C9CD04674EDFULL),  // 10^30
    Extended::FromBits(false, 0x4065, 0xFC6F7C4045812296ULL),  // 10^31
};

// 10^(32 j) for j = 1..15; index 0 is unused so that j indexes directly.
const std::array<Extended, 16> kMiddlePowersOfTen = {
    Extended::FromBits(false, 0x3FFF, 0x8000000000000000ULL),  // 10^0
    Extended::FromBits(false, 0x4069, 0x9DC5ADA82B70B59EULL),  // 10^32
    Extended::FromBits(false, 0x40D3, 0xC2781F49FFCFA6D5ULL),  // 10^64
    Extended::FromBits(false, 0x413D, 0xEFB3AB16C59B14A3ULL),  // 10^96
    Extended::FromBits(false, 0x41A8, 0x93BA47C980E98CE0ULL),  // 10^128
    Extended::FromBits(false, 0x4212, 0xB616A12B7FE617AAULL),  // 10^160
    Extended::FromBits(false, 0x427C, 0xE070F78D3927556BULL),  // 10^192
    Extended::FromBits(false, 0x42E7, 0x8A5296FFE33CC930ULL),  // 10^224
    Extended::FromBits(false, 0x4351, 0xAA7EEBFB9DF9DE8EULL),  // 10^256
    Extended::FromBits(false, 0x43BB, 0xD226FC195C6A2F8CULL),  // 10^288
    Extended::FromBits(false, 0x4426, 0x81842F29F2CCE376ULL),  // 10^320
    Extended::FromBits(false, 0x4490, 0x9FA42700DB900AD2ULL),  // 10^352
    Extended::FromBits(false, 0x44FA, 0xC4C5E310AEF8AA17ULL),  // 10^384
    Extended::FromBits(false, 0x4564, 0xF28A9C07E9B09C59ULL),  // 10^416
    Extended::FromBits(false, 0x45CF, 0x957A4AE1EBF7F3D4ULL),  // 10^448
    Extended::FromBits(false, 0x4639, 0xB83ED8DC0795A262ULL),  // 10^480
};

// 10^(512 k) for k = 1..9; index 0 is unused.
const std::array<Extended, 10> kLargePowersOfTen = {
    Extended::FromBits(false, 0x3FFF, 0x8000000000000000ULL),  // 10^0
    Extended::FromBits(false, 0x46A3, 0xE319A0AEA60E91C7ULL),  // 10^512
    Extended::FromBits(false, 0x4D48, 0xC976758681750C17ULL),  // 10^1024
    Extended::FromBits(false, 0x53ED, 0xB2B8353B3993A7E4ULL),  // 10^1536
    Extended::FromBits(false, 0x5A92, 0x9E8B3B5DC53D5DE5ULL),  // 10^2048
    Extended::FromBits(false, 0x6137, 0x8CA554C020A1F0A6ULL),  // 10^2560
    Extended::FromBits(false, 0x67DB, 0xF9895D25D88B5A8BULL),  // 10^3072
    Extended::FromBits(false, 0x6E80, 0xDD5DC8A2BF27F3F8ULL),  // 10^3584
    Extended::FromBits(false, 0x7525, 0xC46052028A20979BULL),  // 10^4096
    Extended::FromBits(false, 0x7BCA, 0xAE3511626ED559F0ULL),  // 10^4608
};

// The factors go onto the value one by one and are never multiplied together first, since the
// combined power may not be representable. Formatting a value near 10^-4940 needs about 10^4957,
// beyond the largest finite extended value, yet 10^29, 10^320 and 10^4608 each fit and the running
// product stays in range.
Extended ScaleByPowerOfTen(Extended value, long long exponent) {
  if (exponent == 0) return value;
  // Negating after the conversion to unsigned keeps the most negative long long defined, where
  // negating the signed value would overflow. For -3 the subtraction wraps round to 3.
  const unsigned long long m =
      exponent < 0 ? 0ULL - static_cast<unsigned long long>(exponent) : static_cast<unsigned long long>(exponent);
  // This bound also keeps the table indexes valid: 5119 splits into 31, 15 and 9, the last entry
  // of each table, while 5120 would ask for a tenth step of 512. The test ignores the exponent's
  // direction.
  if (m >= kScaleLimit) return Extended();
  // At most three factors, each applied with its own rounding and always in
  // this order (small first, even when it is 10^0), so that every caller gets
  // the same last bit for the same exponent.
  const bool up = exponent > 0;
  // Captures `value` by reference, so each call works on the previous call's rounded result. Going
  // down divides by the positive power, because negative powers of ten have no exact binary form,
  // while the table's are exact up to 10^27.
  const auto apply = [&](const Extended& factor) { value = up ? value * factor : value / factor; };
  // Below kScaleLimit: an index of any width holds it.
  const auto n = static_cast<std::size_t>(m);
  // For an exponent of -1000 the three steps divide by 10^8, 10^480 and 10^512: 1000 % 32 is 8, 31
  // % 16 is 15, and 1000 / 512 is 1.
  apply(kSmallPowersOfTen[n % 32]);
  // The % 16 takes out the multiples of 512 left to the last table. Index 0 means no step of 32
  // remains, as with 512 itself.
  if ((n / 32) % 16 != 0) apply(kMiddlePowersOfTen[(n / 32) % 16]);
  if (n / 512 != 0) apply(kLargePowersOfTen[n / 512]);
  // Overflow is not reported here; TextToNumber tests the result with IsInfinite.
  return value;
}

}  // namespace stelvaro
