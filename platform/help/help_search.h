#pragma once
// Searching a help file: the topics found by their keywords, shown as a topic of links.

#include "platform/help/help_file.h"

#include <string>
#include <string_view>

namespace platform::help {

// The context number of the topic that a search makes; no topic of a file has it.
inline constexpr long SearchContext = -1;

// Lower case for matching, "Ä" as "ä" and so on.
std::string fold_case(std::string_view utf8);

// A topic listing each keyword that holds `query` (regardless of case; an empty query holds
// every keyword) with links to the topics it names; a line that says so when none does.
Topic search_topic(const HelpFile& file, std::string_view query);

} // namespace platform::help
