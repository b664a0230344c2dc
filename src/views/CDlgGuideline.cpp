// The guideline dialog.
#include "views/CDlgGuideline.h"

#include "platform/UserError.h"
#include "views/DialogLayout.h"
#include "views/LengthField.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace marelune {

CDlgGuideline::CDlgGuideline(const Repere& guide, UserPrompts& prompts, QWidget* parent)
    : QDialog(parent), prompts_(prompts), guide_(guide)
{
    setWindowTitle(tr("Guide coord."));
    auto* form = new QFormLayout;
    // The guide's position in cm, in the X, Y, Z order of the fields below.
    const double values[] = {guide.position.x, guide.position.y, guide.position.z};
    const char* labels[] = {"X", "Y", "Z"};
    for (int a = 0; a < 3; ++a) {
        auto* f = new LengthField(this);
        f->setName(tr(labels[a]));
        // Y runs across the board and is shown in the inches-alone style, while X and Z use the
        // normal style.
        f->setCm(values[a], 2, a == 1 ? StyleMesure::PoucesSeuls : StyleMesure::Normal);  // y across the board
        fields_[std::size_t(a)] = f;
        form->addRow(tr(labels[a]), f);
    }
    auto* styleBox = new QGroupBox(this);
    auto* styleLayout = new QHBoxLayout(styleBox);
    // QT_TR_NOOP only marks the names for translation; tr translates each one when its button is
    // made.
    const char* styles[] = {QT_TR_NOOP("Cross"), QT_TR_NOOP("Horiz."), QT_TR_NOOP("Vert.")};
    for (int s = 0; s < 3; ++s) {
        auto* b = new QRadioButton(tr(styles[s]), styleBox);
        styleButtons_[std::size_t(s)] = b;
        styleLayout->addWidget(b);
    }
    // styleButton indexes the buttons by the StyleRepere value, so the styles' order must match
    // Cross, Horiz., Vert.
    styleButton(guide.style)->setChecked(true);
    auto* body = new QVBoxLayout;
    body->addLayout(form);
    body->addWidget(styleBox);
    layOutWithOkCancel(*this, body);
}

void CDlgGuideline::accept()
{
    try {
        // All three fields are read before the assignment, so if one fails guide_ keeps its old
        // position and the dialog stays open.
        guide_.position = {field(0)->cm(), field(1)->cm(), field(2)->cm()};
    } catch (const UserError& e) {
        showUserError(prompts_, this, e);
        return;
    }
    // The index of the checked button becomes the style, the reverse of styleButton.
    for (int s = 0; s < 3; ++s)
        if (styleButtons_[std::size_t(s)]->isChecked())
            guide_.style = StyleRepere(s);
    QDialog::accept();
}

}  // namespace marelune
