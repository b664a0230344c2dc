// The progress window with its Stop button, shown for one long loop at a time.
#include "qt/QtProgress.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <algorithm>

namespace marelune {

QtProgress::QtProgress(QWidget* parent) : parent_(parent) {}

QtProgress::~QtProgress()
{
    close();
}

void QtProgress::open(const std::string& message)
{
    close();
    const QString text = message.empty() ? QCoreApplication::translate("marelune::QtProgress", "Process in progress...")
                                         : QString::fromStdString(message);
    dialog_ = new QProgressDialog(text, QCoreApplication::translate("marelune::QtProgress", "Stop"), 0, 100, parent_);
    // The views keep repainting while it is up, but the board cannot be edited under a loop
    // that is reading it: only Stop answers. It stays up until the loop closes it, even at
    // 100 %, and a press on Stop is remembered until then.
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->setAutoReset(false);
    dialog_->setAutoClose(false);
    dialog_->setMinimumDuration(0);
    dialog_->setValue(0);
    dialog_->show();
}

void QtProgress::setPercent(int percent)
{
    if (dialog_)
        dialog_->setValue(std::clamp(percent, 0, 100));
}

bool QtProgress::pumpMessages()
{
    QCoreApplication::processEvents();
    return dialog_ && dialog_->wasCanceled();
}

void QtProgress::close()
{
    delete dialog_.data();
}

}  // namespace marelune
