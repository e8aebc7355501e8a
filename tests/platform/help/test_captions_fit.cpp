// The platform's dialogs keep one geometry in every language: each caption fits its control.

#include "platform/backend/headless/headless_display.h"
#include "platform/base/text_table.h"
#include "platform/help/help_window.h"
#include "platform/ui/color_dialog_form.h"
#include "tests/platform/ui/captions_fit.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace platform::help {
namespace {

// Creates the platform's forms in each language and expects the list of cut captions to be empty;
// a failure prints the captions and the form's name. The language is set before the test body
// creates a form.
void expect_captions_fit(const ui::Form& form) {
    EXPECT_EQ(ui::testing::cut_captions(form), std::vector<std::string>{}) << form.name;
}

class CaptionsFit : public ::testing::TestWithParam<Language> {
  protected:
    void SetUp() override { set_language(GetParam()); }
    // Leaves German set for the tests that follow in the same process.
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
    // One topic with context 0 is enough for show_topic to have something to open.
    file.topics.push_back({0, "Inhalt", {}, {{ParagraphKind::Text, {{"Text", false}}}}});
    ASSERT_TRUE(window.show_topic(file, 0));
    expect_captions_fit(window);
    expect_captions_fit(session.app().create_form<SearchDialog>());
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, CaptionsFit,
                         ::testing::Values(Language::German, Language::English), [](const auto& p) {
                             // Whatever is not German is named English here, so a third language
                             // needs a name of its own, as test names must differ.
                             return p.param == Language::German ? "German" : "English";
                         });

} // namespace
} // namespace platform::help
