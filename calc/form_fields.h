#pragma once
// What the two calculations need of the window: read an edit field's text and
// set a result label's caption, each addressed by its component name
// ("Edit1".."Edit5", "label3", "Label4", ...). The window implements it over
// its widgets; the command-line front end and the tests over plain storage.

#include <string>
#include <string_view>

namespace stelvaro {

class FormFields {
 public:
  virtual ~FormFields() = default;
  virtual std::string FieldText(std::string_view editName) const = 0;
  virtual void SetCaption(std::string_view labelName, std::string caption) = 0;
};

}  // namespace stelvaro
