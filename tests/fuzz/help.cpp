// DNK.HLP as the help engine reads it: a file that reads is written back to the same file.

#include "fuzz_support.h"
#include "platform/help/help_file.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    platform::help::HelpFile file;
    try {
        file = platform::help::read_compiled(bytes);
    } catch (const platform::help::HelpFormatError&) {
        return 0;
    }
    try {
        platform::help::check_help_file(file);
    } catch (const platform::help::HelpFormatError&) {
    }
    for (const auto& topic : file.topics) FUZZ_CHECK(file.find(topic.context) != nullptr);
    FUZZ_CHECK(platform::help::read_compiled(platform::help::write_compiled(file)) == file);
    return 0;
}
