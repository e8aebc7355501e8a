#pragma once
// Writes a generated file whole: beside its target first, renamed over it when complete, so a
// failed build step leaves no half file that a later build would take as done.

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace tools {

inline bool write_output(const char* tool, const std::filesystem::path& path, const void* data,
                         std::size_t size) {
    const std::filesystem::path tmp = path.string() + ".tmp";
    std::error_code ec;
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        out.close();
        if (!out) {
            std::fprintf(stderr, "%s: cannot write %s\n", tool, tmp.c_str());
            std::filesystem::remove(tmp, ec);
            return false;
        }
    }
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        std::fprintf(stderr, "%s: cannot write %s: %s\n", tool, path.c_str(), ec.message().c_str());
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

template <class Bytes>
bool write_output(const char* tool, const std::filesystem::path& path, const Bytes& bytes) {
    return write_output(tool, path, bytes.data(), bytes.size() * sizeof(*bytes.data()));
}

} // namespace tools
