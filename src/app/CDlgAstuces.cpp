// The tips are strings 2001 to 2020 of the string table.
#include "app/CDlgAstuces.h"

#include "platform/Settings.h"
#include "platform/StringTable.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace marelune {

// The double modulo keeps the index in 0..TipCount-1 even for a negative counter: with twenty
// tips, a counter of -3 gives -3 % 20 = -3, then 17 % 20 = 17; a counter of 45 gives 5.
CDlgAstuces::CDlgAstuces(Settings& settings, int counter, QWidget* parent)
    : QDialog(parent), settings_(settings), index_(((counter % Str::TipCount) + Str::TipCount) % Str::TipCount)
{
    setWindowTitle(tr("Tip of the day"));
    auto* version = new QLabel(tr("Marelune %1").arg(QStringLiteral(MARELUNE_VERSION)), this);
    auto* group = new QGroupBox(tr("Tip of the day"), this);
    text_ = new QLabel(group);
    text_->setWordWrap(true);
    text_->setMinimumSize(360, 90);
    text_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    (new QVBoxLayout(group))->addWidget(text_);
    showAtStartup_ = new QCheckBox(tr("Show tips at startup"), this);
    // The box starts checked when the setting holds 1 or is missing (the default read is 1); any
    // other stored value leaves it unchecked.
    showAtStartup_->setChecked(settings.readInt("Astuces", 1) == 1);
    auto* buttons = new QDialogButtonBox(this);
    next_ = buttons->addButton(tr("Next tip"), QDialogButtonBox::ActionRole);
    buttons->addButton(QDialogButtonBox::Close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(version);
    layout->addWidget(group);
    layout->addWidget(showAtStartup_);
    layout->addWidget(buttons);

    connect(next_, &QPushButton::clicked, this, [this] {
        // After the last tip the index wraps back to 0.
        index_ = (index_ + 1) % Str::TipCount;
        showTip();
    });
    // The setting is written on each toggle, so the choice is kept even though the dialog only
    // ever closes by rejecting.
    connect(showAtStartup_, &QCheckBox::toggled, this,
            [this](bool on) { settings_.writeInt("Astuces", on ? 1 : 0); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    showTip();
}

QString CDlgAstuces::tipText() const
{
    return text_->text();
}

void CDlgAstuces::showTip()
{
    // FirstTip plus the index picks the string; its bytes are read as UTF-8.
    text_->setText(QString::fromUtf8(loadString(Str::FirstTip + index_)));
}

}  // namespace marelune
