/*
 * Connects the calculations to the front end through two fixed tables indexed by enum position,
 * one for edit fields and one for labels. Inputs are read from the view when asked for, and each
 * result line goes out as a caption.
 */
#include "form/window_fields.h"

#include <array>

namespace stelvaro {
namespace {

// In the order of Input and of Result.
constexpr std::array<Component, kInputCount> kInputEdits = {Component::Edit1, Component::Edit2, Component::Edit3,
                                                            Component::Edit4, Component::Edit5};
// Position decides the pairing, not the label numbers: the fifth result goes to Label16.
constexpr std::array<Component, kResultCount> kResultLabels = {
    Component::label3,  Component::Label4,  Component::Label14, Component::Label15,
    Component::Label16, Component::Label17, Component::Label18, Component::Label19,
    Component::Label6,  Component::Label8,  Component::Label9,  Component::Label10};

}  // namespace

Component EditOf(Input input) { return kInputEdits.at(IndexOf(input)); }
Component LabelOf(Result result) { return kResultLabels.at(IndexOf(result)); }

std::string WindowFields::TakeInput(Input input) { return view_.Text(EditOf(input)); }

void WindowFields::WriteResult(Result result, ResultLine line) { view_.SetCaption(LabelOf(result), line.Caption()); }

}  // namespace stelvaro
