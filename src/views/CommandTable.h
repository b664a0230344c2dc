// A view's commands as a table: each command names what it runs and how its menu item and
// button are shown (enabled, ticked). A view class keeps one table; it looks a command up in its
// own table first and then in its base class's, so that a view adds commands, or changes how one
// of its base's shows, without a switch statement.
#pragma once

#include "views/CommandIds.h"
#include "views/CommandTarget.h"

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace marelune {

template <class View>
class CommandTable {
public:
    using Run = std::function<void(View&)>;
    using Update = std::function<void(const View&, CommandState&)>;

    struct Command {
        CommandId id;
        Run run;        // none: the base class's table runs it
        Update update;  // none: always enabled, never ticked
    };

    CommandTable(std::initializer_list<Command> commands) : commands_(commands) {}

    // For a family of commands built in a loop (one per preset, per sheet...).
    void add(Command command) { commands_.push_back(std::move(command)); }

    // Runs `id` on `view`; false when this table does not run it.
    bool run(View& view, CommandId id) const
    {
        const Command* command = find(id);
        if (!command || !command->run)
            return false;
        command->run(view);
        return true;
    }

    // Fills `state` for `id`; false when this table does not know it.
    bool update(const View& view, CommandId id, CommandState& state) const
    {
        const Command* command = find(id);
        if (!command)
            return false;
        if (command->update)
            command->update(view, state);
        return true;
    }

private:
    const Command* find(CommandId id) const
    {
        for (const Command& command : commands_)
            if (command.id == id)
                return &command;
        return nullptr;
    }

    std::vector<Command> commands_;
};

}  // namespace marelune
