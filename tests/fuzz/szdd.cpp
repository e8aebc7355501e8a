// A file on the medium as the installer copies it: expanded when it is SZDD, copied otherwise.
// A copy that reports success wrote exactly as many bytes as it says.

#include "fuzz_support.h"
#include "platform/lz/lz.h"

#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace lz = platform::lz;
    dnk::fuzz::drive().put("quelle.da_", {data, size});
    const int source = lz::lz_open_file("F:\\quelle.da_");
    const int target = lz::open_file_create("F:\\ziel.dat");
    FUZZ_CHECK(source >= 0 && target >= 0);
    const long written = lz::lz_copy(source, target);
    FUZZ_CHECK(lz::lz_close(source) == 0);
    FUZZ_CHECK(lz::lz_close(target) == 0);
    if (written >= 0)
        FUZZ_CHECK(std::filesystem::file_size(dnk::fuzz::drive().root() / "ziel.dat") ==
                   static_cast<std::uintmax_t>(written));
    return 0;
}
