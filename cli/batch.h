#pragma once

#include <array>
#include <iosfwd>
#include <string>
#include <string_view>

namespace stelvaro {

// What the twelve result fields of a batch line hold: the captions as the
// window shows them, or the numbers alone (as the window formats them: four
// significant digits), for spreadsheets; and the decimal separator that the
// inputs are read and the numbers written with.
struct BatchFormat {
  bool numbers = false;
  char separator = '.';
};

// The thirteen output columns, in English, for a header line.
inline constexpr std::array<std::string_view, 13> kBatchColumns = {
    "wrist", "chest",   "biceps",       "waist",     "thigh",        "hips",
    "neck",  "forearm", "calorie_norm", "protein_g", "protein_kcal", "goal_calorie_norm",
    "error"};

// The header line: the column names, tab-separated, and a line break.
std::string BatchHeader();

// How many records a batch answered, and how many of them with an error
// (a calculation error or the wrong number of fields).
struct BatchTally {
  std::size_t records = 0;
  std::size_t failed = 0;
};

// One batch record: five tab-separated fields (wrist, weight, protein factor,
// calorie factor, goal offset) in, thirteen tab-separated fields out (the
// twelve results after Go on an empty window, then the error text or
// nothing). A record of the wrong shape gets its complaint in the 13th field.
void AppendBatchRecord(std::string_view record, std::string& out, BatchFormat format = {});

// Every line of the input, each on its own; nothing in a line stops the
// batch; each answered record is counted in `tally`, also when a read fails
// later. A UTF-8 byte-order mark at the input's start is skipped; anywhere
// else it belongs to its field. `source` names the input in a read error. A
// failed read raises ReadError and a failed write WriteError, at once. Memory
// stays within about twice the longest line.
void RunBatch(std::istream& in, std::string_view source, std::ostream& out, BatchFormat format, BatchTally& tally);

}  // namespace stelvaro
