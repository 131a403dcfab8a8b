#include "batch.h"

#include <array>
#include <istream>
#include <ostream>

#include "go_command.h"

namespace stelvaro {

void AppendBatchRecord(std::string_view record, std::string& out) {
  // Tolerate CRLF files: the carriage return is a line ending, not a field byte.
  if (!record.empty() && record.back() == '\r') record.remove_suffix(1);

  std::array<std::string_view, 5> fields;
  std::size_t count = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = record.find('\t', start);
    const std::string_view field = record.substr(start, tab == std::string_view::npos ? tab : tab - start);
    if (count < fields.size()) fields[count] = field;
    ++count;
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  if (count != fields.size()) {
    out.append(12, '\t');
    out.append("expected 5 tab-separated fields, got ").append(std::to_string(count)).push_back('\n');
    return;
  }
  const GoOutcome outcome = RunGo(GoInputs{std::string(fields[0]), std::string(fields[1]),
                                           std::string(fields[2]), std::string(fields[3]),
                                           std::string(fields[4])});
  for (const std::string& caption : outcome.captions) out.append(caption).push_back('\t');
  if (outcome.error) {
    // An error text carries the offending field back; a line break inside it
    // would split the record, so it cannot have one: lines are split on '\n'.
    out.append(*outcome.error);
  }
  out.push_back('\n');
}

void RunBatch(std::istream& in, std::ostream& out) {
  std::string line;
  std::string buffer;
  buffer.reserve(1 << 16);
  while (std::getline(in, line)) {
    AppendBatchRecord(line, buffer);
    if (buffer.size() >= (1 << 16) - 1024) {
      out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
      buffer.clear();
    }
  }
  out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
  out.flush();
}

}  // namespace stelvaro
