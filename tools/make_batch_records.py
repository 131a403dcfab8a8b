#!/usr/bin/env python3
"""Writes a fixed, varied file of batch records for stelvaro-calc --batch.

The same arguments give the same bytes on every machine: the records come from
our own splitmix64 generator, not from Python's random module, whose
algorithms may change between releases.
Usage: make_batch_records.py [COUNT [OUTPUT]]   (OUTPUT: standard output)
"""
import sys

MASK = (1 << 64) - 1


class SplitMix64:
    def __init__(self, seed):
        self.state = seed & MASK

    def next(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & MASK
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK
        return z ^ (z >> 31)

    def below(self, n):
        return self.next() % n

    def pick(self, items):
        return items[self.below(len(items))]


# Texts that sit at the edges: the double and extended ranges, denormals,
# rounding halves, long digit strings, signs, blanks and malformed numbers.
EXTREMES = [
    "0", "-0", ",", "-,", ",5", "5,", "00017", " 17 ", "+17", "\x0b17", "17\x00", "1e3", "1E", "1e+", "1e-",
    ",e5", "1e500", "1e0500", "1e5000", "1e4999", "1e4933", "1e-4999", "1e-5000", "1e4932", "1,18e4932",
    "1,19e4932", "1,189731495357231765e4932", "1,7976931348623157e308", "1,7976931348623158e308",
    "1,797693134862315807e308", "1,79769313486231581e308", "2,77e307", "2,7656e307", "2,7657e307",
    "4,9e-324", "2,4703282292062327e-324", "2,4703282292062328e-324", "2,2250738585072014e-308",
    "2,2250738585072011e-308", "1e-320", "3,6451995318824746e-4951", "1e-4950", "1e-4951", "1e-4952",
    "58,565", "99,995", "0,000099995", "9999,5", "9,968e-206", "-9,97e-206", "1e-205",
    "18446744073709551615", "18446744073709551616", "18446744073709551617", "1844674407370955161",
    "99999999999999999999999", "123456789012345678901234567890", "0,1000000000000000000000001",
    "9223372036854775807,5", "9223372036854775808,5", "1e18", "1e19", "1e27", "1e28",
    "", " ", "abc", "1.5", "1 000", "1,2,3", "- 5", "E5", "5 e3", "+", "-", "1e", "0x10", "inf", "nan",
    "1e-0", "1e+0", "-1e-1", "1,5e-7", "17,256", "0,45", "6,5",
]
PROTEIN = ["0,8", "1,2", "1,7"]
CALORIES = ["16", "17", "18"]
GOALS = ["-985", "-497", "314", "+314"]


def digits(rng, count):
    return "".join(str(rng.below(10)) for _ in range(count))


def random_number(rng, separator):
    """A number text in one of several shapes, with the given separator."""
    shape = rng.below(10)
    sign = rng.pick(["", "", "", "-", "+"])
    if shape < 4:  # everyday measurement
        text = str(1 + rng.below(250))
        if rng.below(2):
            text += separator + digits(rng, 1 + rng.below(4))
        return sign + text
    if shape < 6:  # long significand, exact and rounded accumulation alike
        whole = digits(rng, 1 + rng.below(30))
        fraction = digits(rng, rng.below(30))
        text = whole + (separator + fraction if fraction or rng.below(2) else "")
        return sign + text
    if shape < 8:  # exponent near the double range, denormals and overflow
        text = digits(rng, 1) + separator + digits(rng, rng.below(20))
        return sign + text + rng.pick(["e", "E"]) + rng.pick(["", "-"]) + str(rng.below(330))
    if shape < 9:  # anywhere in the extended range and a bit beyond
        text = digits(rng, 1 + rng.below(3)) + separator + digits(rng, rng.below(19))
        return sign + text + "e" + rng.pick(["", "-", "+"]) + str(rng.below(4960))
    # between the groups of digits, any blanks a user leaves
    return rng.pick(["", " ", "  "]) + sign + str(rng.below(1000)) + rng.pick(["", " "])


def field(rng, usual):
    choice = rng.below(20)
    if choice == 0:
        return rng.pick(EXTREMES)
    if choice == 1:
        return random_number(rng, rng.pick([",", "."]))  # the other separator's texts too
    if choice < 6:
        return random_number(rng, ",")
    return usual()


def record(rng):
    wrist = field(rng, lambda: str(14 + rng.below(9)) + "," + str(rng.below(100)))
    weight = field(rng, lambda: str(40 + rng.below(111)) + ("," + str(rng.below(10)) if rng.below(2) else ""))
    protein = field(rng, lambda: rng.pick(PROTEIN))
    calories = field(rng, lambda: rng.pick(CALORIES))
    goal = field(rng, lambda: rng.pick(GOALS))
    fields = [wrist, weight, protein, calories, goal]
    shape = rng.below(200)
    if shape == 0:
        fields = fields[:rng.below(5)]  # too few fields
    elif shape == 1:
        fields.append(rng.pick(EXTREMES))  # too many
    return "\t".join(fields)


def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 200000
    rng = SplitMix64(0x5747E1FA0)
    # Every edge text as wrist, as weight and as all three factors, then
    # random records up to the count.
    lines = []
    for text in EXTREMES:
        lines.append("\t".join([text, "80", "1,2", "17", "-497"]))
        lines.append("\t".join(["17", text, "1,2", "17", "-497"]))
        lines.append("\t".join(["17", "80", text, text, text]))
    lines += [record(rng) for _ in range(max(0, count - len(lines)))]
    data = ("\n".join(lines) + "\n").encode("latin-1")
    if len(sys.argv) > 2:
        with open(sys.argv[2], "wb") as out:
            out.write(data)
    else:
        sys.stdout.buffer.write(data)


if __name__ == "__main__":
    main()
