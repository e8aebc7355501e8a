// On Windows, a pipe whose client has gone fails the write; nothing is signalled. The working
// directory moves to the system's, so that the medium the program came from can be removed.

#include "platform/dde/service_process.h"

#include <windows.h>

namespace platform::dde {

bool become_service_process() {
    wchar_t system[MAX_PATH + 1];
    const UINT n = ::GetSystemDirectoryW(system, MAX_PATH + 1);
    return n > 0 && n <= MAX_PATH && ::SetCurrentDirectoryW(system);
}

} // namespace platform::dde
