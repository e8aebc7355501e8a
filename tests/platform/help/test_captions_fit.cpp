// The platform's dialogs keep one geometry in every language: each caption fits its control.

#include "platform/backend/headless/headless_display.h"
#include "platform/base/text_table.h"
#include "platform/help/help_window.h"
#include "platform/ui/button.h"
#include "platform/ui/color_dialog_form.h"
#include "platform/ui/label.h"

#include <gtest/gtest.h>
#include <string>

namespace platform::help {
namespace {

// A caption as it is drawn: without the "&" that marks its access key.
std::string shown(std::string_view caption) {
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        out += caption[i];
    }
    return out;
}

// Labels draw their caption within their width; a button within its outline, its default
// border and its bevels.
void expect_captions_fit(const ui::Window& form) {
    for (const auto& child : form.children()) {
        const bool label = dynamic_cast<const ui::Label*>(child.get()) != nullptr;
        const bool button = dynamic_cast<const ui::Button*>(child.get()) != nullptr;
        if (!label && !button) continue;
        const int room = label ? child->width() : child->width() - 8;
        EXPECT_LE(gfx::text_width(child->font(), shown(child->caption())), room)
            << form.name << ": " << child->caption();
    }
}

class CaptionsFit : public ::testing::TestWithParam<Language> {
  protected:
    void SetUp() override { set_language(GetParam()); }
    void TearDown() override { set_language(Language::German); }

    backend::HeadlessSession session;
};

TEST_P(CaptionsFit, InTheColourDialog) {
    expect_captions_fit(session.app().create_form<ui::ColorDialogForm>());
}

TEST_P(CaptionsFit, InTheHelpWindowAndItsSearch) {
    HelpWindow& window = session.app().create_form<HelpWindow>();
    HelpFile file;
    file.title = "Hilfe";
    file.topics.push_back({0, "Inhalt", {}, {{ParagraphKind::Text, {{"Text", false}}}}});
    ASSERT_TRUE(window.show_topic(file, 0));
    expect_captions_fit(window);
    expect_captions_fit(session.app().create_form<SearchDialog>());
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, CaptionsFit,
                         ::testing::Values(Language::German, Language::English), [](const auto& p) {
                             return p.param == Language::German ? "German" : "English";
                         });

} // namespace
} // namespace platform::help
