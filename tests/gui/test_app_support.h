// What the application tests share: scripted answers to the shell's questions and dialogs
// (recorded, so that a test can check what was asked), and a started application with a
// private copy of the template board and settings kept in memory.
#pragma once

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/CMareluneApp.h"
#include "views/CMareluneDoc.h"
#include "views/UserPrompts.h"
#include "board/PlancheStd.h"
#include "test_view_support.h"
#include "units/SystemeMesure.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

namespace marelune::test {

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

// A view test whose questions and dialogs get the scripted answers.
class PromptedViewTest : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        UserPrompts::install(&prompts);
    }
    void TearDown() override
    {
        UserPrompts::install(nullptr);
        ViewTest::TearDown();
    }

    ScriptedPrompts prompts;
};

class AppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QSettings(QStringLiteral("Marelune"), QStringLiteral("Marelune")).clear();
        UserPrompts::install(&prompts);
        auto store = std::make_unique<MemorySettings>();
        settings = store.get();
        app = std::make_unique<CMareluneApp>(std::move(store));
        app->setTemplatePath(copyOfFixture("template.mrl"));
        app->setRecoveryFolder(folder.filePath(QStringLiteral("recovery")));
        // Decoration images lie beside the boards that use them.
        copyOfFixture("gun_v41-logo.bmp");
    }

    void TearDown() override
    {
        app.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UserPrompts::install(nullptr);
        setSystemeCourant(SystemeMesure::Cm);
    }

    // Starts the program with `arguments` as its command line.
    bool start(const QStringList& arguments = {})
    {
        const bool started = app->InitInstance(arguments);
        QApplication::processEvents();
        return started;
    }

    // A copy of tests/data/`name` in the test's folder, which the test may change freely.
    QString copyOfFixture(const QString& name, const QString& copyName = QString())
    {
        const QString target = folder.filePath(copyName.isEmpty() ? name : copyName);
        QFile::remove(target);
        EXPECT_TRUE(QFile::copy(QStringLiteral(MARELUNE_TEST_DATA "/") + name, target));
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        return target;
    }

    CMainFrame& frame() { return *app->mainFrame(); }
    CChildFrame* activeChild() { return frame().activeChildFrame(); }
    // Marks the board as changed by the shaper.
    static void modify(CMareluneDoc& doc)
    {
        doc.board().changeNom(doc.board().getNom() + " (changed)");
    }
    // Closes the window of a board and lets the event loop delete it.
    static bool closeFrame(CChildFrame* child)
    {
        const bool closed = child->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return closed;
    }

    QTemporaryDir folder;
    ScriptedPrompts prompts;
    MemorySettings* settings = nullptr;
    std::unique_ptr<CMareluneApp> app;
};

}  // namespace marelune::test
