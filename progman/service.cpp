/*
 * Gives each conversation a ProgramManager of its own, which lives as long as the handler that
 * passes it texts.
 */
#include "progman/service.h"

#include "progman/program_manager.h"

#include <memory>

namespace progman {

platform::dde::DdeServer::ConversationFactory conversations(MenuLocations where) {
    return [where = std::move(where)] {
        // Copies of the handler share this one manager.
        auto manager = std::make_shared<ProgramManager>(where);
        return [manager](std::string_view text) { return manager->execute(text); };
    };
}

} // namespace progman
