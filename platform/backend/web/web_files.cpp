#include "platform/backend/web/web_files.h"

#include <cstdio>
#include <emscripten.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace platform::backend {

namespace fs = std::filesystem;

namespace {

// clang-format off
// Mounts the browser's storage at the directory and reads it; 0 on success.
EM_ASYNC_JS(int, dnk_mount_storage, (const char* directory), {
    return await Module.dnk.mountStorage(UTF8ToString(directory));
});

// Writes the storage through to IndexedDB; 0 on success.
EM_ASYNC_JS(int, dnk_sync_storage, (), { return await Module.dnk.syncStorage(); });

// Waits for the storage's lock and reads the storage afresh; the lock's token, or -1.
EM_ASYNC_JS(int, dnk_lock_storage, (), { return await Module.dnk.lockStorage(); });
EM_JS(void, dnk_unlock_storage, (int token), { Module.dnk.unlockStorage(token); });
// clang-format on

const fs::path& program_directory() {
    static const fs::path directory = fs::path(program_file).parent_path();
    return directory;
}

// The stored file, copied over the program's own.
void take_stored(const fs::path& stored) {
    std::error_code ec;
    fs::copy_file(stored, program_directory() / stored.filename(),
                  fs::copy_options::overwrite_existing, ec);
    if (ec) std::fprintf(stderr, "%s: %s\n", stored.c_str(), ec.message().c_str());
}

} // namespace

void install_program_files() {
    // Without the storage (a browser that refuses it) the game starts with what ships, and
    // each save reports its failure.
    dnk_mount_storage(storage_directory);
    std::error_code ec;
    fs::create_directories(program_directory(), ec);
    for (const fs::directory_entry& e : fs::directory_iterator(storage_directory, ec)) {
        if (e.is_regular_file()) take_stored(e.path());
    }
    // The module file name is read from here, as on Linux.
    ::unlink("/proc/self/exe");
    if (::symlink(program_file, "/proc/self/exe") != 0) std::perror("/proc/self/exe");
}

bool keep_in_storage(const std::string& host_path) {
    const fs::path path(host_path);
    if (path.parent_path() != program_directory()) return true;
    const fs::path stored = fs::path(storage_directory) / path.filename();
    std::error_code ec;
    if (fs::exists(path, ec))
        fs::copy_file(path, stored, fs::copy_options::overwrite_existing, ec);
    else
        fs::remove(stored, ec);
    if (ec) return false;
    return dnk_sync_storage() == 0;
}

int lock_storage(const std::string& host_path) {
    const fs::path path(host_path);
    if (path.parent_path() != program_directory()) return -1;
    const int token = dnk_lock_storage();
    const fs::path stored = fs::path(storage_directory) / path.filename();
    std::error_code ec;
    // A file that no tab has saved yet stays as it shipped.
    if (token >= 0 && fs::is_regular_file(stored, ec)) take_stored(stored);
    return token;
}

void unlock_storage(int token) {
    dnk_unlock_storage(token);
}

} // namespace platform::backend
