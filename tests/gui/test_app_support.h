// What the application tests share: a started application with a private copy of the template
// board, settings kept in memory and scripted answers to the shell's questions and dialogs
// (support/FakeHost.h).
#pragma once

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/CMareluneApp.h"
#include "views/CMareluneDoc.h"
#include "board/PlancheStd.h"
#include "test_view_support.h"
#include "units/SystemeMesure.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace marelune::test {

class AppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QSettings(QStringLiteral("Marelune"), QStringLiteral("Marelune")).clear();
        auto store = std::make_unique<MemorySettings>();
        settings = store.get();
        app = std::make_unique<CMareluneApp>(std::move(store), answers());
        app->setTemplatePath(copyOfFixture("template.mrl"));
        app->setRecoveryFolder(folder.filePath(QStringLiteral("recovery")));
        // Decoration images lie beside the boards that use them.
        copyOfFixture("gun_v41-logo.bmp");
    }

    void TearDown() override
    {
        app.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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

    // What the application puts its questions and dialogs to: the scripted answers, unless a
    // fixture gives others.
    virtual UserPrompts& answers() { return prompts; }

    CMainFrame& frame() { return *app->mainFrame(); }
    CChildFrame* activeChild() { return frame().activeChildFrame(); }
    // Marks the board as changed by the shaper.
    static void modify(CMareluneDoc& doc)
    {
        doc.editedBoard().changeNom(doc.editedBoard().getNom() + " (changed)");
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
