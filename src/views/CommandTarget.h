// Something that answers the program's numbered commands: a view, a document or the application.
// The main frame asks the active view first, then its document, then the application, both to
// carry a command out and to know whether its menu item and button are enabled and ticked.
#pragma once

#include "views/CommandIds.h"

#include <string>

namespace marelune {

struct CommandState {
    bool enabled = true;
    bool checked = false;
    std::string text;  // when set, the menu item's text (say "Undo move point")
};

class CommandTarget {
public:
    virtual ~CommandTarget() = default;
    // Carries out command `id` (a CommandId); true when handled.
    virtual bool onCommand(CommandId id) = 0;
    // Fills `state` for command `id`; true when this target knows the command.
    virtual bool onUpdateCommand(CommandId id, CommandState& state) = 0;
};

}  // namespace marelune
