#pragma once
// The program manager as the DDE service "PROGMAN".

#include "platform/dde/server.h"
#include "progman/menu_files.h"

namespace progman {

// The conversations of the service: each has a program manager of its own, so that its active
// group is its own.
platform::dde::DdeServer::ConversationFactory conversations(MenuLocations where);

} // namespace progman
