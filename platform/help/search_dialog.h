#pragma once
// The help window's search: the dialog that asks for a keyword.

#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"

namespace platform::help {

// The question of the search: a keyword, or a part of one.
class SearchDialog : public ui::Form {
  public:
    SearchDialog();
    ui::Label& prompt;
    ui::Edit& word;
    ui::Button& ok_button;
    ui::Button& cancel_button;
};

} // namespace platform::help
