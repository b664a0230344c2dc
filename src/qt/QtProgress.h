// The progress window of long computations (building the mesh, smoothing, shading): a message,
// a bar from 0 to 100 and a Stop button. While the loop runs, pumpMessages lets the program
// repaint and answer the mouse, and tells the loop when the shaper pressed Stop.
#pragma once

#include "platform/Progress.h"

#include <QPointer>

class QProgressDialog;
class QWidget;

namespace marelune {

class QtProgress final : public Progress {
public:
    explicit QtProgress(QWidget* parent = nullptr);
    ~QtProgress() override;
    QtProgress(const QtProgress&) = delete;
    QtProgress& operator=(const QtProgress&) = delete;

    // Shows the window with `message` ("Process in progress..." when empty), bar at 0.
    void open(const std::string& message) override;
    void setPercent(int percent) override;  // 0..100, clamped
    bool pumpMessages() override;
    void close() override;

private:
    QWidget* parent_;
    QPointer<QProgressDialog> dialog_;
};

}  // namespace marelune
