// The program's command vocabulary as the shaper meets it: the menu bar of each view kind, the
// buttons of each toolbar, the keyboard shortcuts, the icon of each button and the status-bar
// prompt and tooltip of each command. The main frame builds its menus, toolbars and actions
// from these tables; the commands themselves are answered by the views, documents and frame.
#pragma once

#include "views/CommandIds.h"
#include "views/ViewKind.h"

#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QString>

#include <utility>
#include <vector>

namespace marelune {

// One entry of a menu: a command, a separator (CommandId::None and no text) or a popup (its items).
struct MenuItem {
    CommandId id{};
    // In English, with its & mnemonic ("\t" precedes the shortcut shown); shown translated in the
    // context "Menu".
    const char* text = nullptr;
    std::vector<MenuItem> items;

    MenuItem() = default;  // a separator
    MenuItem(CommandId command, const char* itemText) : id(command), text(itemText) {}
    MenuItem(const char* popupText, std::vector<MenuItem> popupItems)
        : text(popupText), items(std::move(popupItems))
    {
    }

    bool isSeparator() const { return id == CommandId::None && items.empty(); }
    bool isPopup() const { return !items.empty(); }
};

class CommandCatalog {
public:
    // One menu bar and one toolbar for the empty frame and for each kind of view.
    static constexpr MenuBar kMenuBars[] = {MenuBar::NoBoard, MenuBar::Design, MenuBar::View3d, MenuBar::Plans};

    // The popups of menu bar `bar`.
    static const std::vector<MenuItem>& menuBar(MenuBar bar);
    // The buttons of the toolbar that goes with `bar`, in order, with CommandId::None between groups.
    static const std::vector<CommandId>& toolbarButtons(MenuBar bar);
    // Each command with a shortcut and its keys.
    static const std::vector<std::pair<CommandId, QList<QKeySequence>>>& accelerators();
    // Every command named in a menu, a toolbar or a shortcut, in increasing order.
    static std::vector<CommandId> commandIds();

    // The status-bar prompt and the tooltip of a command; empty when it has none.
    static QString prompt(CommandId id);
    static QString tooltip(CommandId id);
    // The icon of a toolbar button: the desktop theme's where one fits, else ours.
    static QIcon icon(CommandId id);
};

}  // namespace marelune
