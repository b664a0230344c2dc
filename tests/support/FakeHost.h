// Stand-ins for the program around the documents and views: settings kept in memory, scripted
// answers to the shell's questions and dialogs (recorded, so that a test can check what was
// asked, and never waiting in a modal loop; the print dialog prints into the PDF file it is
// given), and a host that records the toolbar, status-bar panes and help topic the views ask for
// and keeps the plan font. Qt side: only the GUI tests and benchmarks use it.
#pragma once

#include "platform/Settings.h"
#include "views/UserPrompts.h"
#include "views/ViewHost.h"

#include <QColor>
#include <QFont>
#include <QPrinter>
#include <QString>

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace marelune::test {

class MemorySettings : public Settings {
public:
    std::map<std::string, int> values;
    int readInt(const std::string& key, int fallback) const override
    {
        const auto it = values.find(key);
        return it == values.end() ? fallback : it->second;
    }
    void writeInt(const std::string& key, int value) override { values[key] = value; }
};

class ScriptedPrompts : public UserPrompts {
public:
    struct Message {
        Icon icon;
        QString text;
    };
    std::vector<Message> messages;
    std::vector<QString> questions;
    std::vector<QString> proposedNames;  // the names the save dialog offered
    std::deque<Answer> answers;          // for askYesNoCancel (and askOkCancel: Yes is OK); Cancel once used up
    std::deque<QString> fileNames;       // for the open and save dialogs; cancelled once used up
    std::vector<QString> openFilters;    // the filters the open dialog offered
    std::deque<QColor> colours;          // for the colour dialog; cancelled once used up
    std::deque<QFont> fonts;             // for the font dialog; cancelled once used up
    std::vector<QFont> offeredFonts;     // the fonts the font dialog opened on
    std::deque<int> items;               // for the list choices, the index chosen; cancelled once used up
    std::deque<QString> printFiles;      // for the print dialog, the PDF printed into; cancelled once used up
    std::vector<int> offeredPageCounts;  // the pages the print dialog offered

    void message(QWidget*, Icon icon, const QString& text) override { messages.push_back({icon, text}); }
    bool askOkCancel(QWidget*, const QString& text) override
    {
        questions.push_back(text);
        return next(answers, Answer::Cancel) == Answer::Yes;
    }
    Answer askYesNoCancel(QWidget*, const QString& text) override
    {
        questions.push_back(text);
        return next(answers, Answer::Cancel);
    }
    Answer askChoice(QWidget*, const QString& text, const QString&, const QString&, const QString&) override
    {
        questions.push_back(text);
        return next(answers, Answer::Cancel);
    }
    QString openFileName(QWidget*, const QString&, const QString& filter) override
    {
        openFilters.push_back(filter);
        return next(fileNames, QString());
    }
    QColor chooseColour(QWidget*, const QColor&) override { return next(colours, QColor()); }
    std::optional<QFont> chooseFont(QWidget*, const QFont& current) override
    {
        offeredFonts.push_back(current);
        if (fonts.empty())
            return std::nullopt;
        return next(fonts, QFont());
    }
    std::optional<int> chooseItem(QWidget*, const QString&, const QString&, const QStringList&) override
    {
        if (items.empty())
            return std::nullopt;
        return next(items, 0);
    }
    bool choosePrinter(QWidget*, QPrinter& printer, int pageCount) override
    {
        offeredPageCounts.push_back(pageCount);
        const QString file = next(printFiles, QString());
        if (file.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        return true;
    }
    QString saveFileName(QWidget*, const QString& proposed, const QString&) override
    {
        proposedNames.push_back(proposed);
        return next(fileNames, QString());
    }

private:
    template <class T>
    static T next(std::deque<T>& queue, T whenEmpty)
    {
        if (queue.empty())
            return whenEmpty;
        T value = queue.front();
        queue.pop_front();
        return value;
    }
};

class FakeHost : public ViewHost {
public:
    MenuBar toolbar = MenuBar::NoBoard;
    QString panes[6];
    QString helpTopic;
    int cartoucheRefreshes = 0;
    bool cartoucheShown = false;
    std::vector<ViewKind> viewsAsked;
    MemorySettings store;
    ScriptedPrompts answers;
    std::string fontFace = "Arial";  // the plan font
    int fontPointSize = 80;          // tenths of a point

    void ShowView(CMareluneDoc&, ViewKind kind) override { viewsAsked.push_back(kind); }
    void ShowToolbar(MenuBar bar) override { toolbar = bar; }
    void setStatusPane(int pane, const QString& text) override { panes[pane] = text; }
    void SetHelpTopic(const QString& topic) override { helpTopic = topic; }
    void RefreshCartouche(const PlancheStd&) override
    {
        ++cartoucheRefreshes;
        cartoucheShown = true;
    }
    bool isCartoucheShown() const override { return cartoucheShown; }
    void setCartoucheShown(const PlancheStd& board, bool shown) override
    {
        if (shown)
            RefreshCartouche(board);
        else
            cartoucheShown = false;
    }
    UserPrompts& prompts() override { return answers; }
    Settings& settings() override { return store; }
    std::string planFontFace() const override { return fontFace; }
    int planFontPointSize() const override { return fontPointSize; }
    void setPlanFont(const std::string& face, int pointSize) override
    {
        fontFace = face;
        fontPointSize = pointSize;
    }
};

}  // namespace marelune::test
