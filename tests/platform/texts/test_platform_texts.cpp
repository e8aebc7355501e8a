// The platform's texts: what the keyboard reaches, told apart in each language.

#include "platform/texts/platform_texts.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace platform::texts {
namespace {

// The access key of a caption: the letter after its "&", lower-cased; 0 for none.
char access_key(std::string_view s) {
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i] != '&') continue;
        if (s[i + 1] == '&') {
            ++i;
            continue;
        }
        const char c = s[i + 1];
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return 0;
}

// The captions shown together never share an access key, in either language.
TEST(PlatformTexts, CaptionsShownTogetherHaveAccessKeysOfTheirOwn) {
    const std::vector<std::vector<Text>> together = {
        {Text::Restore, Text::Move, Text::Size, Text::Minimise, Text::Maximise, Text::Close},
        {Text::BasicColours, Text::CustomColours, Text::DefineColours, Text::Hue, Text::Saturation,
         Text::Luminance, Text::Red, Text::Green, Text::Blue, Text::AddColour},
        {Text::HelpContents, Text::HelpSearch, Text::HelpBack, Text::HelpClose},
    };
    for (const Language l : {Language::German, Language::English}) {
        for (const auto& captions : together) {
            std::set<char> keys;
            for (const Text t : captions) {
                const std::string_view caption = table.row(t).in(l);
                EXPECT_TRUE(keys.insert(access_key(caption)).second) << caption;
            }
        }
    }
}

} // namespace
} // namespace platform::texts
