#include "platform/sys/program_names.h"

namespace platform::sys {

namespace {

// Set at start, before any other thread runs.
ProgramNames names;

} // namespace

void set_program_names(const ProgramNames& n) {
    names = n;
}

const ProgramNames& program_names() {
    return names;
}

} // namespace platform::sys
