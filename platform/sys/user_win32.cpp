// Who a process runs as, and who owns a file, on Windows.

#include "platform/sys/win32.h"

#include <aclapi.h>

namespace platform::sys::win32 {
namespace {

std::vector<unsigned char> sid_bytes(PSID sid) {
    if (!sid || !::IsValidSid(sid)) return {};
    const auto* bytes = static_cast<const unsigned char*>(sid);
    // Copies the SID out, because both callers hold it inside a buffer that does not outlive their
    // call.
    return {bytes, bytes + ::GetLengthSid(sid)};
}

} // namespace

std::vector<unsigned char> process_user(HANDLE process) {
    HANDLE token = nullptr;
    if (!::OpenProcessToken(process, TOKEN_QUERY, &token)) return {};
    UniqueHandle owned(token);
    // The first query passes no buffer and only learns the size; the second fills the buffer, in
    // which User.Sid points at the SID.
    DWORD size = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> info(size);
    if (size == 0 || !::GetTokenInformation(token, TokenUser, info.data(), size, &size)) return {};
    return sid_bytes(reinterpret_cast<TOKEN_USER*>(info.data())->User.Sid);
}

const std::vector<unsigned char>& this_user() {
    static const std::vector<unsigned char> user = process_user(::GetCurrentProcess());
    return user;
}

bool owned_by_this_user(HANDLE h) {
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR sd = nullptr;
    if (::GetSecurityInfo(h, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr,
                          nullptr, &sd) != ERROR_SUCCESS)
        return false;
    // A user or owner that cannot be read gives an empty vector, so without the empty() test two
    // failures would compare equal. owner points into sd, hence the comparison before LocalFree.
    const bool ours = !this_user().empty() && sid_bytes(owner) == this_user();
    ::LocalFree(sd);
    return ours;
}

} // namespace platform::sys::win32
