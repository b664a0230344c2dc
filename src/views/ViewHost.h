// What a view of a board asks of the program around it: show another kind of view of the same
// board, show its toolbar, write the status-bar panes, follow the help topic, refresh or open
// the summary panel ("Cartouche"), open the properties sheet, put questions and messages to the
// shaper, and reach the program-wide settings and the plan font. The application implements it
// and gives itself to every document it creates, so that the views, which reach it through their
// document, never include the application's headers; tests give a small stand-in.
#pragma once

#include "views/ViewKind.h"

#include <QString>

class QPrinter;

#include <string>

namespace marelune {

class CMareluneDoc;
class PlancheStd;
class Settings;
class UserPrompts;

class ViewHost {
public:
    virtual ~ViewHost() = default;

    // Activates the document's view of `kind` or opens one in a new child frame.
    virtual void ShowView(CMareluneDoc& doc, ViewKind kind) = 0;
    // Shows the toolbar of `bar` in place of the view-specific one shown before.
    virtual void ShowToolbar(MenuBar bar) = 0;
    // Writes `text` into status-bar pane 1..5 (pane 0 is the prompt line): the unit, X, Y and Z
    // of the cursor, and the differences with a compared board (empty when not comparing).
    virtual void setStatusPane(int pane, const QString& text) = 0;
    // Help topic, a path inside the help file such as "html\\vue3d.htm".
    virtual void SetHelpTopic(const QString& topic) = 0;

    // The summary panel: refreshes it with `board`, creating it when it does not exist yet,
    // unless the shaper hid it with the Cartouche command.
    virtual void RefreshCartouche(const PlancheStd& board) = 0;
    virtual bool isCartoucheShown() const = 0;
    // The Cartouche command: shows the panel with `board`, or hides it until the command shows
    // it again.
    virtual void setCartoucheShown(const PlancheStd& board, bool shown) = 0;

    // Every question, message and file or colour dialog put to the shaper.
    virtual UserPrompts& prompts() = 0;
    // Per-user settings ("Systeme", "Recalcul", ... of the section "Paramètres").
    virtual Settings& settings() = 0;
    // The plan font: face and point size in tenths of a point ("Arial", 80 by default).
    virtual std::string planFontFace() const = 0;
    virtual int planFontPointSize() const = 0;
    virtual void setPlanFont(const std::string& face, int pointSize) { (void)face, (void)pointSize; }
    // The printer chosen with Printer set-up, shared by every view; none when the host keeps none.
    virtual QPrinter* printer() { return nullptr; }
};

}  // namespace marelune
