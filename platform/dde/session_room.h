#pragma once
// Internal: how a full service makes room for a new conversation, the same in every host's
// server: idle clients must not keep a well-behaved one out, so the one that has sent no whole
// frame for longest makes way, once it has been idle long enough.

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace platform::dde::detail {

// Session: idle_for(limit, now) and last_frame. Whether a place is free now.
template <class Session, class Limits>
bool make_room(std::vector<std::unique_ptr<Session>>& sessions, const Limits& limits,
               std::chrono::steady_clock::time_point now) {
    if (sessions.size() < limits.max_conversations) return true;
    auto oldest = sessions.end();
    for (auto it = sessions.begin(); it != sessions.end(); ++it)
        if ((*it)->idle_for(limits.evictable_after, now) &&
            (oldest == sessions.end() || (*it)->last_frame < (*oldest)->last_frame))
            oldest = it;
    if (oldest == sessions.end()) return false;
    sessions.erase(oldest);
    return true;
}

} // namespace platform::dde::detail
