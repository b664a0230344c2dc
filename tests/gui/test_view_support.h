// What the view tests share: a board document opened from a fixture in a stand-in for the
// program around the views (support/FakeHost.h), and mouse and key events sent the way the
// window system sends them.
#pragma once

#include "views/CMareluneDoc.h"
#include "board/PlancheStd.h"
#include "support/FakeHost.h"
#include "units/SystemeMesure.h"
#include "views/CMareluneView.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace marelune::test {

// Where board point p shows in the view, in window pixels.
inline QPoint pixelOf(const CMareluneView& view, const Point3d& p)
{
    const Camera& camera = view.camera();
    return view.logicalToPixel(camera.transform.worldToLogical(camera.project(p, true)));
}

// Runs `act` on the modal dialog of type W once its loop runs.
template <class W>
void inModal(std::function<void(W&)> act)
{
    QTimer::singleShot(0, [act] {
        if (auto* dialog = qobject_cast<W*>(QApplication::activeModalWidget()))
            act(*dialog);
        else
            inModal<W>(act);
    });
}

// A board document opened from tests/data in the stand-in host; its questions and dialogs get
// the scripted answers.
class ViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setSystemeCourant(SystemeMesure::Cm);
        doc = std::make_unique<CMareluneDoc>(host);
        ASSERT_TRUE(doc->OnOpenDocument(QStringLiteral(MARELUNE_TEST_DATA "/template.mrl")));
    }
    void TearDown() override { setSystemeCourant(SystemeMesure::Cm); }

    // Shows `view` at a given size and paints it once.
    template <class View>
    std::unique_ptr<View> showView(int width = 800, int height = 500)
    {
        auto view = std::make_unique<View>(*doc);
        view->resize(width, height);
        view->show();
        QApplication::processEvents();
        view->grab();
        return view;
    }

    FakeHost host;
    ScriptedPrompts& prompts = host.answers;
    std::unique_ptr<CMareluneDoc> doc;
};

// Pixels of the view's picture that differ from its background colour.
inline int inkedPixels(const QImage& picture)
{
    if (picture.isNull())
        return 0;
    const QRgb background = picture.pixel(0, 0);
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += picture.pixel(x, y) != background;
    return count;
}

inline void sendMouse(QWidget* target, QEvent::Type type, const QPoint& at, Qt::MouseButton button,
                      Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, buttons, modifiers);
    QApplication::sendEvent(target, &event);
}

inline void click(CMareluneView& view, const QPoint& at, Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(view.viewport(), QEvent::MouseButtonPress, at, button, button);
    sendMouse(view.viewport(), QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

inline void drag(CMareluneView& view, const QPoint& from, const QPoint& to)
{
    sendMouse(view.viewport(), QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    sendMouse(view.viewport(), QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
}

inline void release(CMareluneView& view, const QPoint& at)
{
    sendMouse(view.viewport(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

inline void moveMouse(CMareluneView& view, const QPoint& at)
{
    sendMouse(view.viewport(), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
}

inline void pressKey(QWidget& target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&target, &event);
}

}  // namespace marelune::test
