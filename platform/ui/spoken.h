#pragma once
// What a screen reader is told of a window as it opens: the words a sighted player reads there.

#include "platform/ui/form.h"

#include <string>

namespace platform::ui {

// The form's caption, then the texts it shows in the order its controls were made: labels,
// panels, fields and the captions of check boxes, their "&" marks dropped; buttons are left to
// the keys: "Fehler: Die Highscoreliste kann nicht gespeichert werden. Das kann ..."
std::string spoken_text(const Form& f);

} // namespace platform::ui
