// What the view tests share: a stand-in for the program around the views (it records the
// toolbar, status-bar panes and help topic the views ask for and keeps the settings in memory),
// a board document opened from a fixture, and mouse and key events sent the way the window
// system sends them.
#pragma once

#include "views/CMareluneDoc.h"
#include "board/PlancheStd.h"
#include "platform/Settings.h"
#include "units/SystemeMesure.h"
#include "views/CMareluneView.h"
#include "views/ViewHost.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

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

class FakeHost : public ViewHost {
public:
    MenuBar toolbar = MenuBar::NoBoard;
    QString panes[6];
    QString helpTopic;
    int cartoucheRefreshes = 0;
    bool cartoucheShown = false;
    std::vector<ViewKind> viewsAsked;
    MemorySettings store;

    void ShowView(CMareluneDoc&, ViewKind kind) override { viewsAsked.push_back(kind); }
    void ShowToolbar(MenuBar bar) override { toolbar = bar; }
    void setStatusPane(int pane, const QString& text) override { panes[pane] = text; }
    void SetHelpTopic(const QString& topic) override { helpTopic = topic; }
    void RefreshCartouche(PlancheStd&) override
    {
        ++cartoucheRefreshes;
        cartoucheShown = true;
    }
    bool isCartoucheShown() const override { return cartoucheShown; }
    void setCartoucheShown(PlancheStd& board, bool shown) override
    {
        if (shown)
            RefreshCartouche(board);
        else
            cartoucheShown = false;
    }
    Settings& settings() override { return store; }
    std::string planFontFace() const override { return "Arial"; }
    int planFontPointSize() const override { return 80; }
};

// A board document opened from tests/data with the stand-in host installed.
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

class ViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = ViewHost::instance();
        ViewHost::install(&host);
        setSystemeCourant(SystemeMesure::Cm);
        doc = std::make_unique<CMareluneDoc>();
        ASSERT_TRUE(doc->OnOpenDocument(QStringLiteral(MARELUNE_TEST_DATA "/template.mrl")));
    }
    void TearDown() override
    {
        ViewHost::install(previous_);
        setSystemeCourant(SystemeMesure::Cm);
    }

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
    std::unique_ptr<CMareluneDoc> doc;

private:
    ViewHost* previous_ = nullptr;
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
