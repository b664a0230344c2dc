// The program's main window: the area where the boards' view windows live, the menu bar of the
// active view's kind, one toolbar per view kind (only the active kind's is shown), and the
// status bar with the prompt line and the panes where the design view writes the unit, the
// cursor position and, while comparing, the differences with the other board. Every menu item, button and shortcut carries a command number that the
// window hands to the active view, then to the application; the same chain says which commands
// are enabled and ticked.
#pragma once

#include "views/CommandTarget.h"
#include "views/ViewKind.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <array>
#include <map>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace marelune {

class CChildFrame;
class CHelpWindow;
class CMareluneApp;
class CMareluneDoc;
struct MenuItem;

class CMainFrame : public QMainWindow, public CommandTarget {
    Q_OBJECT
public:
    explicit CMainFrame(CMareluneApp& app);
    ~CMainFrame() override;

    // --- what the views and the application ask of the frame ---
    // Hides the four toolbars, then shows the one of `bar`.
    void ShowToolbar(MenuBar bar);
    // Pane 1..5 of the status bar (widths 20, 54, 50 and 50 pixels, then the differences with a
    // compared board, shown only while it has a text).
    void setStatusPane(int pane, const QString& text);
    QString statusPane(int pane) const;
    void SetHelpTopic(const QString& topic) { helpTopic_ = topic; }
    const QString& helpTopic() const { return helpTopic_; }
    // Opens the help window at `topic`; does nothing when the help is not installed.
    void openHelp(const QString& topic);
    // The help window once opened, or none.
    CHelpWindow* helpWindow() const;

    // Shows `frame` in the window area and makes it the active one.
    void addChildFrame(CChildFrame* frame);
    void activateChildFrame(CChildFrame* frame);
    // The board view windows in the order they were opened.
    QList<CChildFrame*> childFrames() const;
    CChildFrame* activeChildFrame() const;

    // --- commands ---
    // Hands command `id` to the active view, the frame and the application in turn; false when
    // none of them answers it.
    bool routeCommand(CommandId id);
    // Whether command `id` is enabled and ticked, asked along the same chain; disabled when no
    // one knows it.
    CommandState commandState(CommandId id);
    // Brings every action's enabled and ticked state up to date.
    void updateCommandStates();

    bool onCommand(CommandId id) override;
    bool onUpdateCommand(CommandId id, CommandState& state) override;

    // --- for tests ---
    QAction* action(CommandId id) const;
    QToolBar* toolbar(MenuBar bar) const;
    MenuBar shownToolbar() const { return shownToolbar_; }
    // The menu bar shown: the empty frame's with no board open, else the active view's.
    MenuBar shownMenuBar() const { return shownMenuBar_.value_or(MenuBar::NoBoard); }
    QMdiArea* mdiArea() const { return mdi_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Every mouse click, key and wheel turn of the program may change what a command can do.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createActions();
    void createMenus();
    void createToolbars();
    void createStatusBar();
    QMenu* buildMenu(const MenuItem& popup);
    void installMenuBar(MenuBar bar);
    void updateRecentFiles();
    void listWindows(QMenu& menu);
    void arrangeIcons();
    // Activates the board window `step` places after the active one (-1: before), round the list.
    void activateNeighbour(int step);
    void onSubWindowActivated(QMdiSubWindow* window);
    void updateTitle();
    // Who is asked about a command, first to last: the active view, the frame, the application.
    std::vector<CommandTarget*> commandChain();

    CMareluneApp& app_;
    QMdiArea* mdi_ = nullptr;
    std::map<CommandId, QAction*> actions_;
    std::map<MenuBar, QList<QMenu*>> menuBars_;  // the popups of each menu bar
    std::map<MenuBar, QToolBar*> toolbars_;
    MenuBar shownToolbar_ = MenuBar::NoBoard;
    std::optional<MenuBar> shownMenuBar_;
    std::array<QLabel*, 5> panes_{};
    QString helpTopic_;
    QPointer<CHelpWindow> help_;
    // The File menus' recent-file entries, with the placeholder shown while the list is empty.
    QAction* recentPlaceholder_ = nullptr;
    QList<QAction*> recentActions_;
    // The open windows' entries at the end of each Windows menu, rebuilt as the menu opens.
    std::map<QMenu*, QList<QAction*>> windowEntries_;
    QPointer<CChildFrame> activeChild_;
    // Commands' states are refreshed before a menu opens and once after anything that may change
    // them (a command, an input event, a window activated); this timer folds a burst into one.
    QTimer statesRefresh_;
};

}  // namespace marelune
