#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace stelvaro {

// One batch record: five tab-separated fields (wrist, weight, protein factor,
// calorie factor, goal offset) in, thirteen tab-separated fields out (the
// twelve captions after Go on an empty window, then the error text or
// nothing). A record of the wrong shape gets its complaint in the 13th field.
void AppendBatchRecord(std::string_view record, std::string& out);

// Every line of the input, each on its own; nothing in a line stops the batch.
void RunBatch(std::istream& in, std::ostream& out);

}  // namespace stelvaro
