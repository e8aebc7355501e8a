#pragma once
// Internal, Windows only: the conversations' transport, a named pipe per service and user
// (PROTOCOL.md), read and written with time limits through overlapped I/O.

#include <optional>
#include <string>
#include <string_view>
#include <windows.h>

namespace platform::dde::win32 {

// \\.\pipe\dnk-dde-<the user's SID>-<service in lower case>; nothing for an invalid name or when
// the user cannot be told.
std::optional<std::wstring> service_pipe(std::string_view service);

// A security descriptor in LocalAlloc'd memory that gives this user alone access; nullptr when
// it cannot be made.
PSECURITY_DESCRIPTOR own_user_only();

// Whether the process at the other end of a connected pipe runs as this user.
bool peer_is_us(HANDLE pipe, bool we_serve);

// Writes every byte within `timeout_ms` (with 0, what fits into the pipe at once); false when
// the pipe failed or the time ran out (the write is cancelled then, and part of it may have
// gone).
bool write_all(HANDLE pipe, std::string_view bytes, DWORD timeout_ms);

// Reads what has come, waiting up to `timeout_ms` for the first byte: the number of bytes
// read, 0 when none came in time, -1 when the other end has gone or the pipe failed.
long read_some(HANDLE pipe, char* buffer, DWORD size, DWORD timeout_ms);

} // namespace platform::dde::win32
