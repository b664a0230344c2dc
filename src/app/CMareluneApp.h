// The program itself: it starts up (settings, measurement system, main window, the board named
// on the command line), keeps what is shared by every open board (the measurement system in
// the settings, the tip counter, the plan font, the summary panel, the recent files, the
// printer, the prompts every question goes through), creates and opens board documents and
// shows their views. Every document it creates lives in it, as its ViewHost, and the views reach
// it through their document; the main window hands it the commands nobody before it answered.
#pragma once

#include "views/CommandTarget.h"
#include "views/ViewHost.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>

class QPrinter;

namespace marelune {

class AutoSave;
class CDlgCartouche;
class CMainFrame;
class CMareluneDoc;
class RecentFileList;
class Settings;
class UserPrompts;

class CMareluneApp : public QObject, public ViewHost, public CommandTarget {
    Q_OBJECT
public:
    // `settings`: the per-user store ("Paramètres"); the program gives its QtSettings.
    // `prompts`: what every question and message goes through; the program gives the real
    // dialogs. Not owned: it outlives the application.
    CMareluneApp(std::unique_ptr<Settings> settings, UserPrompts& prompts, QObject* parent = nullptr);
    ~CMareluneApp() override;

    // Start-up: settings, main window, tip counter, measurement system, then `arguments` (the
    // command line without the program's name: a board file to open in a 3D view). False when
    // the program must end: the board named could not be opened.
    bool InitInstance(const QStringList& arguments);

    CMainFrame* mainFrame() const;
    RecentFileList& recentFiles() { return *recentFiles_; }
    // The open boards, oldest first.
    const QList<CMareluneDoc*>& documents() const { return documents_; }
    // Number of starts that showed the tips, counting this one; 0 when tips are off.
    int tipCounter() const { return tipCounter_; }
    // The summary panel, or none while the shaper has it closed.
    CDlgCartouche* cartouche() const;

    // The board New opens: installed beside the program (share/marelune/template.mrl).
    QString templatePath() const { return templatePath_; }
    void setTemplatePath(const QString& path) { templatePath_ = path; }
    // The folder of the recovery copies (AutoSave); the user's data folder unless set before
    // InitInstance.
    void setRecoveryFolder(const QString& path) { recoveryFolder_ = path; }
    // The recovery copies of the open boards; none before InitInstance.
    AutoSave* autoSave() const { return autoSave_; }

    // --- documents ---
    // New: a board made from the template, in a 3D view; none when the template is unreadable.
    CMareluneDoc* OnFileNew();
    // Open: asks for a board file and opens it.
    void OnFileOpen();
    // Opens the board at `path` in a 3D view, or activates it when already open. None (after
    // showing why) when it cannot be read.
    CMareluneDoc* OpenDocumentFile(const QString& path);

    // The plans view's font command changes the plan font for every board.
    void setPlanFont(const std::string& face, int pointSize) override;

    // --- ViewHost ---
    void ShowView(CMareluneDoc& doc, ViewKind kind) override;
    void ShowToolbar(MenuBar bar) override;
    void setStatusPane(int pane, const QString& text) override;
    void SetHelpTopic(const QString& topic) override;
    void RefreshCartouche(const PlancheStd& board) override;
    bool isCartoucheShown() const override;
    void setCartoucheShown(const PlancheStd& board, bool shown) override;
    UserPrompts& prompts() override { return prompts_; }
    Settings& settings() override { return *settings_; }
    std::string planFontFace() const override { return planFontFace_; }
    int planFontPointSize() const override { return planFontPointSize_; }
    QPrinter* printer() override;

    // --- CommandTarget: New, Open, Printer setup, and comparing the active board with another ---
    bool onCommand(CommandId id) override;
    bool onUpdateCommand(CommandId id, CommandState& state) override;

private:
    // Keeps `doc` among the open boards and shows it in a new 3D view.
    void adopt(CMareluneDoc* doc);
    void forget(CMareluneDoc* doc);
    CMareluneDoc* findOpen(const QString& path) const;
    // The board of the active view window, or none.
    CMareluneDoc* activeDocument() const;
    QWidget* createView(CMareluneDoc& doc, ViewKind kind);
    // Offers each board left unsaved by a session that crashed or was killed: recover it,
    // discard it, or decide at the next start.
    void recoverBoards();

    std::unique_ptr<Settings> settings_;
    UserPrompts& prompts_;
    QPointer<CMainFrame> mainFrame_;
    RecentFileList* recentFiles_ = nullptr;
    QList<CMareluneDoc*> documents_;
    QPointer<CDlgCartouche> cartouche_;
    bool cartoucheWanted_ = true;  // false while the shaper has it hidden with the Cartouche command
    std::unique_ptr<QPrinter> printer_;
    QString templatePath_;
    QString recoveryFolder_;
    AutoSave* autoSave_ = nullptr;
    int tipCounter_ = 0;
    // The plan font: face, and size in tenths of a point.
    std::string planFontFace_ = "Arial";
    int planFontPointSize_ = 80;
};

}  // namespace marelune
