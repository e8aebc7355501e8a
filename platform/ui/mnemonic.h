#pragma once
// The access keys of captions: the letter after "&", which Alt with that letter (or the letter
// alone in a dialog) selects.

#include <string_view>

namespace platform::ui {

// The letter a caption's "&" marks, lower-cased (0 when none); "&&" is a plain "&".
char32_t mnemonic_of(std::string_view caption);
// Whether key code `key` (a letter or digit) selects `caption`.
bool mnemonic_matches(std::string_view caption, int key);

} // namespace platform::ui
