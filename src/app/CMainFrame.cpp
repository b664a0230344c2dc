// The main window: menus, toolbars, status bar, command routing, quitting and dropped files.
#include "app/CMainFrame.h"

#include "app/CChildFrame.h"
#include "app/CDlgCartouche.h"
#include "app/CDlgExport.h"
#include "app/CDlgScale.h"
#include "app/CHelpWindow.h"
#include "app/CMareluneApp.h"
#include "views/CMareluneDoc.h"
#include "app/CommandCatalog.h"
#include "app/RecentFileList.h"
#include "app/properties/CDlgProprietes.h"
#include "views/CMareluneView.h"
#include "views/CommandIds.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStandardPaths>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>
#include <vector>

namespace marelune {

namespace {

// Builds one action per catalog command, the menus of every menu bar and one toolbar per view
// kind, then shows the set that belongs to the active board window's kind. Commands travel along a
// chain of the active view, this frame and the application. A zero-interval single-shot timer,
// restarted by an application-wide event filter, refreshes the enabled and ticked states at most
// once per event-loop pass. Quitting closes the board windows one at a time and stops at the first
// one that refuses. Files dropped on the window are opened through the application.
constexpr int kPaneWidths[] = {20, 54, 50, 50, 0};  // pixels
// Index 4 is the fifth pane, which setStatusPane numbers 5; its zero minimum width lets its text
// size it, and it is hidden from the start.
constexpr std::size_t kDifferencesPane = 4;            // from 0: hidden while it has nothing to say
const QString kDefaultHelpTopic = QStringLiteral("html\\demarrage.htm");

// The compiled help beside the program: in the build tree, or installed under share/ next to bin/.
QString helpFilePath()
{
    // Paths are resolved from the program's own directory rather than the working directory, and
    // the first one that exists wins; an empty result is how openHelp knows the help is not
    // installed.
    const QDir programDir(QCoreApplication::applicationDirPath());
    for (const QString& relative : {QStringLiteral(MARELUNE_HELP_FROM_PROGRAM),
                                    QStringLiteral("../share/marelune/help/marelune.qch")}) {
        const QString path = QDir::cleanPath(programDir.filePath(relative));
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

// A menu's or a menu item's text, as the catalog gives it in English, in the interface's language.
QString titleOf(const char* text)
{
    // Lookups use the "Menu" translation context; with no translation loaded, the English text
    // comes back as it is.
    return QCoreApplication::translate("Menu", text);
}

}  // namespace

// Actions must exist before menus and toolbars are built, because both look them up with at(),
// which throws on a missing id. shownMenuBar_ starts empty, so the first installMenuBar always
// installs.
CMainFrame::CMainFrame(CMareluneApp& app) : app_(app), helpTopic_(kDefaultHelpTopic)
{
    setWindowTitle(QStringLiteral("Marelune"));
    mdi_ = new QMdiArea(this);
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // When a window closes, the one active before it comes back, as stacked windows do.
    mdi_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setCentralWidget(mdi_);
    connect(mdi_, &QMdiArea::subWindowActivated, this, &CMainFrame::onSubWindowActivated);

    createActions();
    createMenus();
    createToolbars();
    createStatusBar();
    installMenuBar(MenuBar::NoBoard);
    ShowToolbar(MenuBar::NoBoard);
    setAcceptDrops(true);
    resize(1024, 720);

    connect(&app_.recentFiles(), &RecentFileList::changed, this, &CMainFrame::updateRecentFiles);
    updateRecentFiles();
    // Restarting a pending zero-interval timer only postpones it, so a burst of input events leads
    // to a single updateCommandStates call.
    statesRefresh_.setSingleShot(true);
    statesRefresh_.setInterval(0);
    connect(&statesRefresh_, &QTimer::timeout, this, &CMainFrame::updateCommandStates);
    // The filter sits on the application object, so it sees input events aimed at every widget,
    // not only this window.
    QCoreApplication::instance()->installEventFilter(this);
    // Sets the actions' starting states before any input has arrived.
    updateCommandStates();
}

CMainFrame::~CMainFrame()
{
    // The window area outlives this part of the frame while the base class destroys the children,
    // and it announces the activations of its closing windows: they must not reach a half-gone frame.
    disconnect(mdi_, nullptr, this, nullptr);
}

void CMainFrame::createActions()
{
    // Each action keeps its command id in data(), and every menu bar and toolbar shares the same
    // QAction objects.
    for (CommandId id : CommandCatalog::commandIds()) {
        if (id == CommandId::FileMruFirst)
            continue;  // the recent files' place in the File menu, filled from the list
        auto* action = new QAction(this);
        action->setData(QVariant::fromValue(id));
        action->setStatusTip(CommandCatalog::prompt(id));
        action->setIcon(CommandCatalog::icon(id));
        if (const QString tip = CommandCatalog::tooltip(id); !tip.isEmpty())
            action->setToolTip(tip);
        // A triggered action goes through routeCommand, so the chain decides again at that moment
        // whether the command can run.
        connect(action, &QAction::triggered, this, [this, id] { routeCommand(id); });
        // Shortcuts work whichever menu bar is shown.
        addAction(action);
        actions_[id] = action;
    }
    // at() throws if the accelerator table names an id that has no action, FileMruFirst included.
    for (const auto& [id, keys] : CommandCatalog::accelerators())
        actions_.at(id)->setShortcuts(keys);

    recentPlaceholder_ = new QAction(tr("Recent files"), this);
    recentPlaceholder_->setEnabled(false);
    // Exactly RecentFileList::kSize entries exist, shared by every File menu; updateRecentFiles
    // hides the ones past the end of the list.
    for (int i = 0; i < RecentFileList::kSize; ++i) {
        auto* action = new QAction(this);
        connect(action, &QAction::triggered, this, [this, action] {
            const QString path = action->data().toString();
            // A file that can no longer be opened is removed from the recent list.
            if (!app_.OpenDocumentFile(path))
                app_.recentFiles().remove(path);
        });
        recentActions_ << action;
    }
}

// Walks the catalog popup recursively. A WindowList item adds nothing here; its entries are
// appended by listWindows each time the menu opens.
QMenu* CMainFrame::buildMenu(const MenuItem& popup)
{
    auto* menu = new QMenu(titleOf(popup.text), this);
    for (const MenuItem& item : popup.items) {
        if (item.isSeparator())
            menu->addSeparator();
        else if (item.isPopup())
            menu->addMenu(buildMenu(item));
        else if (item.id == CommandId::FileMruFirst) {
            menu->addAction(recentPlaceholder_);
            menu->addActions(recentActions_);
        } else if (item.id == CommandId::WindowList)
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { listWindows(*menu); });
        else
            menu->addAction(actions_.at(item.id));
    }
    // Every menu, submenus included, refreshes all command states just before it opens, so it
    // never shows a state left stale since the last timer refresh.
    connect(menu, &QMenu::aboutToShow, this, &CMainFrame::updateCommandStates);
    return menu;
}

void CMainFrame::createMenus()
{
    // Menus for every menu bar are built once at start, so switching bars only reinstalls existing
    // QMenu objects.
    for (const MenuBar bar : CommandCatalog::kMenuBars)
        for (const MenuItem& popup : CommandCatalog::menuBar(bar))
            menuBars_[bar] << buildMenu(popup);
}

// Returning when the kind is unchanged skips clearing and relabelling the bar on each activation
// of a board of the same kind.
void CMainFrame::installMenuBar(MenuBar bar)
{
    if (shownMenuBar_ == bar)
        return;
    shownMenuBar_ = bar;
    // clear() only takes the menus off the bar; they remain children of the frame and stay in
    // menuBars_.
    menuBar()->clear();
    for (QMenu* menu : menuBars_.at(bar))
        menuBar()->addMenu(menu);
    // One action serves every menu bar; its text is the one this menu bar gives it.
    std::vector<const MenuItem*> pending;
    for (const MenuItem& popup : CommandCatalog::menuBar(bar))
        pending.push_back(&popup);
    // A depth-first walk with an explicit stack visits every item at any depth. If two bars label
    // one command differently, the shared action takes the text of the bar being installed; popups
    // are skipped.
    while (!pending.empty()) {
        const MenuItem* item = pending.back();
        pending.pop_back();
        for (const MenuItem& child : item->items)
            pending.push_back(&child);
        if (const auto it = actions_.find(item->id); it != actions_.end() && !item->isPopup())
            it->second->setText(titleOf(item->text));
    }
}

void CMainFrame::createToolbars()
{
    for (const MenuBar kind : CommandCatalog::kMenuBars) {
        const int number = int(kind);
        // The toolbar's number and object name come from the enum value of its kind; every toolbar
        // starts hidden until ShowToolbar reveals one.
        auto* bar = new QToolBar(tr("Toolbar %1").arg(number), this);
        bar->setObjectName(QStringLiteral("toolbar%1").arg(number));
        bar->setAllowedAreas(Qt::AllToolBarAreas);
        for (CommandId id : CommandCatalog::toolbarButtons(kind)) {
            // A None id in the button list marks a separator.
            if (id == CommandId::None)
                bar->addSeparator();
            else
                bar->addAction(actions_.at(id));
        }
        addToolBar(Qt::TopToolBarArea, bar);
        bar->hide();
        toolbars_[kind] = bar;
    }
}

void CMainFrame::createStatusBar()
{
    for (std::size_t i = 0; i < panes_.size(); ++i) {
        auto* pane = new QLabel(this);
        pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pane->setMinimumWidth(kPaneWidths[i]);
        // Permanent widgets line up at the right of the status bar in index order, each at least
        // as wide as its entry in kPaneWidths.
        statusBar()->addPermanentWidget(pane);
        panes_[i] = pane;
    }
    panes_[kDifferencesPane]->hide();
}

void CMainFrame::ShowToolbar(MenuBar bar)
{
    // An unknown kind changes neither the toolbars nor shownToolbar_, which ViewToolbar uses to
    // decide which toolbar to toggle.
    const auto shown = toolbars_.find(bar);
    if (shown == toolbars_.end())
        return;
    for (const auto& [kind, toolbar] : toolbars_)
        if (kind != bar)
            toolbar->hide();
    shown->second->show();
    shownToolbar_ = bar;
}

void CMainFrame::setStatusPane(int pane, const QString& text)
{
    // Pane numbers start at 1; for example, pane 5 maps to index 4, the differences pane, whose
    // visibility then follows whether the text is empty.
    if (pane < 1 || pane > int(panes_.size()))
        return;
    const std::size_t i = std::size_t(pane - 1);
    panes_[i]->setText(text);
    if (i == kDifferencesPane)
        panes_[i]->setVisible(!text.isEmpty());
}

QString CMainFrame::statusPane(int pane) const
{
    return pane >= 1 && pane <= int(panes_.size()) ? panes_[std::size_t(pane - 1)]->text() : QString();
}

void CMainFrame::addChildFrame(CChildFrame* frame)
{
    const CChildFrame* current = activeChildFrame();
    // The maximised state is read before the new window is added, while the previous one is still
    // the active one.
    const bool maximised = current && current->isMaximized();
    mdi_->addSubWindow(frame);
    // Keeps the main window's title in step with the document's title.
    connect(frame->document(), &CMareluneDoc::titleChanged, this, &CMainFrame::updateTitle);
    if (maximised) {
        frame->showMaximized();
    } else {
        // A board needs room: three quarters of the area rather than the view's small default,
        // cascaded below the active window while it fits, so the new view is never pushed off.
        const QSize area = mdi_->viewport()->size();
        // Example: an 800x600 viewport gives a 600x450 window. Beside an active window at (0,0),
        // the corner is (30,30), and 630 and 480 fit; at x=200, 230+600 is more than 800, so the
        // corner goes back to (0,0).
        frame->resize(area * 3 / 4);
        QPoint corner = current ? current->pos() + QPoint(30, 30) : QPoint(0, 0);
        if (corner.x() + frame->width() > area.width() || corner.y() + frame->height() > area.height())
            corner = QPoint(0, 0);
        frame->move(corner);
        frame->show();
    }
    activateChildFrame(frame);
}

void CMainFrame::activateChildFrame(CChildFrame* frame)
{
    mdi_->setActiveSubWindow(frame);
    // Without an active desktop window the area does not report the change; do it here.
    if (activeChild_ != frame)
        onSubWindowActivated(frame);
}

QList<CChildFrame*> CMainFrame::childFrames() const
{
    QList<CChildFrame*> frames;
    // qobject_cast leaves out any subwindow that is not a board frame.
    for (QMdiSubWindow* window : mdi_->subWindowList(QMdiArea::CreationOrder))
        if (auto* frame = qobject_cast<CChildFrame*>(window))
            frames << frame;
    return frames;
}

CChildFrame* CMainFrame::activeChildFrame() const
{
    // A closed frame leaves the area at once but lives on until the event loop deletes it.
    return activeChild_ && mdi_->subWindowList().contains(activeChild_.data()) ? activeChild_.data() : nullptr;
}

void CMainFrame::onSubWindowActivated(QMdiSubWindow* window)
{
    auto* frame = qobject_cast<CChildFrame*>(window);
    if (!frame) {
        // A window area that lost the focus reports no window: keep the active one while it lives.
        if (activeChild_ && mdi_->subWindowList().contains(activeChild_.data()))
            return;
        // When the active frame has gone, the most recently active remaining window takes over,
        // and the method returns whether or not that window is a board frame. Only an empty area
        // falls through with a null frame.
        const QList<QMdiSubWindow*> history = mdi_->subWindowList(QMdiArea::ActivationHistoryOrder);
        if (!history.isEmpty()) {
            if (auto* previous = qobject_cast<CChildFrame*>(history.constLast()))
                activateChildFrame(previous);
            return;
        }
    }
    if (frame == activeChild_)
        return;
    // The old view is deactivated before the new one is activated.
    if (activeChild_)
        if (auto* view = qobject_cast<CMareluneView*>(activeChild_->view()))
            view->OnActivateView(false);
    activeChild_ = frame;
    if (frame) {
        // Only the menu bar switches here; the toolbar changes through ShowToolbar.
        installMenuBar(frame->menuBar());
        if (auto* view = qobject_cast<CMareluneView*>(frame->view()))
            view->OnActivateView(true);
    } else {
        // The last board closed: the empty frame's menu and toolbar, so that no button of a view
        // stays offered with nothing to act on, and no summary panel with no board to show; the
        // next board opened brings it back.
        installMenuBar(MenuBar::NoBoard);
        ShowToolbar(MenuBar::NoBoard);
        if (CDlgCartouche* panel = app_.cartouche())
            panel->close();
    }
    updateTitle();
    updateCommandStates();
}

void CMainFrame::updateTitle()
{
    const CChildFrame* frame = activeChildFrame();
    setWindowTitle(frame && frame->document() ? QStringLiteral("Marelune - ") + frame->document()->title()
                                              : QStringLiteral("Marelune"));
}

// The Windows menu ends with the boards' windows, numbered in the order they were opened, the
// active one ticked; choosing one activates it.
void CMainFrame::listWindows(QMenu& menu)
{
    // Entries are kept per menu because each menu bar has its own Windows menu. Deleting the old
    // actions takes them out of the menu before it is rebuilt, the separator included.
    QList<QAction*>& entries = windowEntries_[&menu];
    qDeleteAll(entries);
    entries.clear();
    const QList<CChildFrame*> frames = childFrames();
    if (frames.isEmpty())
        return;
    entries << menu.addSeparator();
    for (int i = 0; i < int(frames.size()); ++i) {
        CChildFrame* frame = frames[i];
        QString title = frame->windowTitle();
        // The "[*]" placeholder becomes "*" for a modified board and is dropped otherwise.
        title.replace(QStringLiteral("[*]"), frame->isWindowModified() ? QStringLiteral("*") : QString());
        // The first nine entries get the mnemonics &1 to &9 (i=0 gives "&1 title"); the tenth and
        // later show the bare title.
        QAction* entry = menu.addAction(i < 9 ? QStringLiteral("&%1 %2").arg(i + 1).arg(title) : title);
        entry->setCheckable(true);
        entry->setChecked(frame == activeChildFrame());
        // A QPointer lets a frame that closes while the menu is open be skipped instead of used.
        connect(entry, &QAction::triggered, this, [this, frame = QPointer<CChildFrame>(frame)] {
            if (frame)
                activateChildFrame(frame);
        });
        entries << entry;
    }
}

// The minimised boards' windows in rows along the bottom of the window area, left to right.
void CMainFrame::arrangeIcons()
{
    const QSize area = mdi_->viewport()->size();
    // Rows start at the bottom-left corner. Each window's bottom edge sits on corner.y, and each
    // new row rises by the height of the tallest window in the row below.
    QPoint corner(0, area.height());
    int rowHeight = 0;
    for (QMdiSubWindow* window : mdi_->subWindowList(QMdiArea::CreationOrder)) {
        if (!window->isMinimized())
            continue;
        const QSize size = window->size();
        // Example: in a 500-wide area, 200-wide windows go at x=0 and x=200; the third would end
        // at 600, so it starts a new row. The x>0 test lets a window wider than the area still
        // take a row of its own.
        if (corner.x() > 0 && corner.x() + size.width() > area.width()) {
            corner = QPoint(0, corner.y() - rowHeight);
            rowHeight = 0;
        }
        rowHeight = std::max(rowHeight, size.height());
        window->move(corner.x(), corner.y() - size.height());
        corner.rx() += size.width();
    }
}

// F6 and Shift+F6 go round the boards' windows in the order they were opened.
void CMainFrame::activateNeighbour(int step)
{
    const QList<CChildFrame*> frames = childFrames();
    if (frames.isEmpty())
        return;
    const int n = int(frames.size());
    // indexOf gives -1 when there is no active frame, which is clamped to the first window.
    const int current = std::max(0, int(frames.indexOf(activeChildFrame())));
    // The double modulo handles negative steps: current 0, step -1, n 3 gives ((-1 % 3) + 3) % 3 =
    // 2, the last window.
    activateChildFrame(frames[((current + step) % n + n) % n]);
}

void CMainFrame::updateRecentFiles()
{
    const QStringList& files = app_.recentFiles().files();
    recentPlaceholder_->setVisible(files.isEmpty());
    for (int i = 0; i < int(recentActions_.size()); ++i) {
        QAction* action = recentActions_[i];
        action->setVisible(i < files.size());
        if (i < files.size()) {
            // The menu shows only the file name; the full path goes in the status tip and in
            // data(), which the triggered handler opens.
            action->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(files[i]).fileName()));
            action->setStatusTip(files[i]);
            action->setData(files[i]);
        }
    }
}

std::vector<CommandTarget*> CMainFrame::commandChain()
{
    std::vector<CommandTarget*> chain;
    // The view joins the chain only if it implements CommandTarget. The chain is rebuilt on each
    // call, so it follows the active frame.
    if (CChildFrame* frame = activeChildFrame())
        if (auto* view = dynamic_cast<CommandTarget*>(frame->view()))
            chain.push_back(view);
    chain.push_back(this);
    chain.push_back(&app_);
    return chain;
}

bool CMainFrame::routeCommand(CommandId id)
{
    for (CommandTarget* target : commandChain()) {
        CommandState state;
        // A target that does not know the command (onUpdateCommand returns false) still gets a
        // chance to run it through onCommand.
        if (target->onUpdateCommand(id, state) && !state.enabled)
            return false;  // the target that knows the command says it cannot run now
        if (target->onCommand(id)) {
            // Refreshes at once after a handled command rather than waiting for the timer.
            updateCommandStates();
            return true;
        }
    }
    return false;
}

CommandState CMainFrame::commandState(CommandId id)
{
    for (CommandTarget* target : commandChain()) {
        CommandState state;
        // The first target that knows the command decides; with none, the command is disabled,
        // unticked and keeps its text.
        if (target->onUpdateCommand(id, state))
            return state;
    }
    return {false, false, {}};
}

void CMainFrame::updateCommandStates()
{
    for (const auto& [id, action] : actions_) {
        const CommandState state = commandState(id);
        action->setEnabled(state.enabled);
        // An action is made checkable only while it is ticked, so unticked commands show no check
        // mark.
        action->setCheckable(state.checked);
        action->setChecked(state.checked);
        if (!state.text.empty())
            action->setText(QString::fromStdString(state.text));
    }
}

bool CMainFrame::onCommand(CommandId id)
{
    switch (id) {
    case CommandId::AppExit:
        close();
        return true;
    case CommandId::ViewToolbar:
        if (QToolBar* bar = toolbar(shownToolbar_))
            bar->setVisible(!bar->isVisible());
        return true;
    case CommandId::ViewStatusBar:
        statusBar()->setVisible(!statusBar()->isVisible());
        return true;
    case CommandId::WindowCascade:
        mdi_->cascadeSubWindows();
        return true;
    case CommandId::WindowTile:
        mdi_->tileSubWindows();
        return true;
    case CommandId::WindowArrange:
        arrangeIcons();
        return true;
    case CommandId::NextPane:
    case CommandId::PreviousPane:
        activateNeighbour(id == CommandId::NextPane ? 1 : -1);
        return true;
    case CommandId::HelpIndex:
    case CommandId::Help:
    case CommandId::ContextHelp:
        // These three use the topic the active view last set with SetHelpTopic; DefaultHelp always
        // goes to the start page.
        openHelp(helpTopic_);
        return true;
    case CommandId::DefaultHelp:
        openHelp(kDefaultHelpTopic);
        return true;
    case CommandId::Export:
        // With no active board, Export, Scale and Properties still return true, so the command
        // ends at the frame and does not reach the application.
        if (CChildFrame* child = activeChildFrame())
            CDlgExport::run(*child->document(), this);
        return true;
    case CommandId::Scale:
        if (CChildFrame* child = activeChildFrame())
            CDlgScale::run(*child->document(), this);
        return true;
    case CommandId::Properties:
        if (CChildFrame* child = activeChildFrame()) {
            // The property sheet runs modally on the active board's document.
            CDlgProprietes sheet(*child->document(), app_.settings(), this);
            sheet.exec();
        }
        return true;
    default:
        return false;
    }
}

bool CMainFrame::onUpdateCommand(CommandId id, CommandState& state)
{
    switch (id) {
    case CommandId::AppExit:
        return true;
    case CommandId::ViewToolbar: {
        const QToolBar* bar = toolbar(shownToolbar_);
        state.checked = bar && bar->isVisible();
        return true;
    }
    case CommandId::ViewStatusBar:
        state.checked = statusBar()->isVisible();
        return true;
    case CommandId::WindowCascade:
    case CommandId::WindowTile:
        state.enabled = !mdi_->subWindowList().isEmpty();
        return true;
    case CommandId::WindowArrange: {
        const QList<QMdiSubWindow*> windows = mdi_->subWindowList();
        state.enabled = std::any_of(windows.begin(), windows.end(),
                                    [](const QMdiSubWindow* window) { return window->isMinimized(); });
        return true;
    }
    case CommandId::NextPane:
    case CommandId::PreviousPane:
        // Counts every subwindow; cycling needs at least two.
        state.enabled = mdi_->subWindowList().size() > 1;
        return true;
    case CommandId::Properties:
    case CommandId::Export:
    case CommandId::Scale:
        state.enabled = activeChildFrame() != nullptr;
        return true;
    case CommandId::HelpIndex:
    case CommandId::Help:
    case CommandId::ContextHelp:
    case CommandId::DefaultHelp:
        // Help commands stay enabled even when the help file is missing; openHelp then does
        // nothing.
        return true;
    default:
        return false;
    }
}

void CMainFrame::openHelp(const QString& topic)
{
    // The window is created only on first use. A missing file creates nothing, so each later
    // request checks for the file again.
    if (!help_) {
        const QString file = helpFilePath();
        if (file.isEmpty())
            return;
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        // mkpath makes sure the cache directory exists, because the help engine writes its
        // register and search index to the collection file there.
        QDir().mkpath(cache);
        help_ = new CHelpWindow(file, QDir(cache).filePath(QStringLiteral("marelune-help.qhc")), this);
    }
    help_->showTopic(topic);
}

CHelpWindow* CMainFrame::helpWindow() const
{
    return help_;
}

QAction* CMainFrame::action(CommandId id) const
{
    const auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

QToolBar* CMainFrame::toolbar(MenuBar bar) const
{
    const auto it = toolbars_.find(bar);
    return it == toolbars_.end() ? nullptr : it->second;
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        // The filter never consumes an event; it only schedules a refresh before passing the event
        // on.
        statesRefresh_.start();
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // Quit closes the board windows one by one, the active one first, and stops at the first
    // board that refuses to close (the shaper cancelled its save question or its save failed).
    for (;;) {
        // The active board closes first, then the remaining ones in the order they were opened,
        // until none is left.
        CChildFrame* frame = activeChildFrame();
        if (!frame) {
            const QList<CChildFrame*> frames = childFrames();
            if (frames.isEmpty())
                break;
            frame = frames.constFirst();
        }
        // A close() that returns true but leaves the frame in the area is also treated as a
        // refusal, which cancels quitting.
        if (!frame->close() || childFrames().contains(frame)) {
            event->ignore();
            return;
        }
    }
    event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    // Any drag that carries URLs is accepted; which of them can be opened is decided on drop.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    // Only local files are opened; other URLs in the drop are ignored.
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            app_.OpenDocumentFile(url.toLocalFile());
    event->acceptProposedAction();
}

}  // namespace marelune
