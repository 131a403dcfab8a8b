#pragma once
// A Qt key event in the terms of the window's key rules (form/key_rules.h).

#include "form/key_rules.h"

class QKeyEvent;

namespace stelvaro {

KeyPress KeyPressOf(const QKeyEvent& event);

}  // namespace stelvaro
