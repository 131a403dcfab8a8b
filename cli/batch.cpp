#include "cli/batch.h"

#include <istream>
#include <optional>
#include <ostream>

#include "cli/go_command.h"
#include "cli/io_errors.h"

namespace stelvaro {
namespace {

constexpr std::size_t kFieldCount = 5;
constexpr std::size_t kChunk = 1 << 16;
// What Notepad and spreadsheet programs put before the first byte of a UTF-8
// file; not part of the first record.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Collects output in chunks for a stream, or into a caller's string; a piece
// larger than a chunk goes to the stream directly instead of being copied.
class BatchSink {
 public:
  explicit BatchSink(std::string& text) : text_(text) {}
  explicit BatchSink(std::ostream& out) : text_(own_), out_(&out) { own_.reserve(kChunk); }

  void Put(std::string_view piece) {
    if (out_ != nullptr && piece.size() >= kChunk) {
      Flush();
      Write(piece);
      return;
    }
    text_.append(piece);
    if (out_ != nullptr && text_.size() >= kChunk) Flush();
  }
  void Put(char c) { Put(std::string_view(&c, 1)); }

  void Flush() {
    if (out_ == nullptr) return;
    Write(text_);
    text_.clear();
    out_->flush();
    if (!*out_) throw WriteError(UnexplainedStreamFailure());
  }

 private:
  void Write(std::string_view piece) {
    out_->write(piece.data(), static_cast<std::streamsize>(piece.size()));
    if (!*out_) throw WriteError(UnexplainedStreamFailure());  // a stream that fails without saying why
  }

  std::string own_;
  std::string& text_;
  std::ostream* out_ = nullptr;
};

// The record's five fields, taken over without copying the longest one: the
// record's own storage becomes that field. Nothing when the count is wrong.
std::optional<GoInputs> SplitRecord(std::string&& record, std::size_t& count) {
  // Tolerate CRLF files: the carriage return is a line ending, not a field byte.
  if (!record.empty() && record.back() == '\r') record.pop_back();

  std::array<std::size_t, kFieldCount> starts{}, ends{};
  count = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = record.find('\t', start);
    const std::size_t end = tab == std::string::npos ? record.size() : tab;
    if (count < kFieldCount) starts[count] = start, ends[count] = end;
    ++count;
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  if (count != kFieldCount) return std::nullopt;

  std::size_t longest = 0;
  for (std::size_t i = 1; i < kFieldCount; ++i) {
    if (ends[i] - starts[i] > ends[longest] - starts[longest]) longest = i;
  }
  std::array<std::string, kFieldCount> fields;
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    if (i != longest) fields[i] = record.substr(starts[i], ends[i] - starts[i]);
  }
  record.resize(ends[longest]);
  record.erase(0, starts[longest]);
  fields[longest] = std::move(record);
  return GoInputs{std::move(fields[0]), std::move(fields[1]), std::move(fields[2]), std::move(fields[3]),
                  std::move(fields[4])};
}

// True when the record failed.
bool WriteRecord(std::string&& record, BatchSink& sink, BatchFormat format) {
  std::size_t count = 0;
  std::optional<GoInputs> inputs = SplitRecord(std::move(record), count);
  if (!inputs) {
    sink.Put(std::string(12, '\t'));
    sink.Put("expected 5 tab-separated fields, got ");
    sink.Put(std::to_string(count));
    sink.Put('\n');
    return true;
  }
  const GoOutcome outcome = RunGo(*inputs, format.separator);
  for (const std::optional<ResultLine>& line : outcome.lines) {
    if (line) sink.Put(format.numbers ? line->number : line->Caption());
    sink.Put('\t');
  }
  // An error text carries the offending field back; a line break inside it
  // would split the record, so it cannot have one: lines are split on '\n'.
  if (outcome.error) sink.Put(*outcome.error);
  sink.Put('\n');
  return outcome.error.has_value();
}

}  // namespace

std::string BatchHeader() {
  std::string header;
  for (const std::string_view column : kBatchColumns) header.append(column).push_back('\t');
  header.back() = '\n';
  return header;
}

void AppendBatchRecord(std::string_view record, std::string& out, BatchFormat format) {
  BatchSink sink(out);
  WriteRecord(std::string(record), sink, format);
}

void RunBatch(std::istream& in, std::string_view source, std::ostream& out, BatchFormat format, BatchTally& tally) {
  BatchSink sink(out);
  std::string line;
  try {
    for (bool first = true; std::getline(in, line); first = false) {
      if (first && line.starts_with(kByteOrderMark)) {
        line.erase(0, kByteOrderMark.size());
        if (line.empty() && in.eof()) break;  // the mark alone: an empty input
      }
      if (WriteRecord(std::move(line), sink, format)) ++tally.failed;
      ++tally.records;
      line = std::string();
    }
    // A stream that fails without raising (not one of ours) still must not
    // look like a clean end of input.
    if (in.bad()) throw ReadError(UnexplainedStreamFailure(), std::string(source));
  } catch (const ReadError&) {
    sink.Flush();  // the records read before the failure are answered
    throw;
  }
  sink.Flush();
}

}  // namespace stelvaro
