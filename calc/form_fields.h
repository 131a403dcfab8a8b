#pragma once
// What the two calculations need of the window: read an edit field's text and
// set a result label's caption, each addressed by its component's identifier.
// The window implements it over its widgets; the command-line front end and
// the tests over plain storage.

#include <cstddef>
#include <string>

namespace stelvaro {

// The five edit fields.
enum class EditField { Edit1, Edit2, Edit3, Edit4, Edit5 };
inline constexpr std::size_t kEditFieldCount = 5;

// The twelve result labels: the body proportions top to bottom, then the
// nutrition lines top to bottom.
enum class ResultLabel {
  label3,
  Label4,
  Label14,
  Label15,
  Label16,
  Label17,
  Label18,
  Label19,
  Label6,
  Label8,
  Label9,
  Label10,
};
inline constexpr std::size_t kResultLabelCount = 12;

// The place of an identifier in its enumeration, for tables indexed by it.
constexpr std::size_t IndexOf(EditField field) { return static_cast<std::size_t>(field); }
constexpr std::size_t IndexOf(ResultLabel label) { return static_cast<std::size_t>(label); }

class FormFields {
 public:
  virtual ~FormFields() = default;
  virtual std::string FieldText(EditField field) const = 0;
  virtual void SetCaption(ResultLabel label, std::string caption) = 0;
};

}  // namespace stelvaro
