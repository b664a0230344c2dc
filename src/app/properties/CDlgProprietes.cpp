// The views repaint when the document announces the change, so the board is written first and
// announced after: a view never draws the old values as if they were new. What one Apply writes,
// on every page the shaper changed, is one step of the board's history.
#include "app/properties/CDlgProprietes.h"

#include "views/CMareluneDoc.h"
#include "app/properties/BoxesPage.h"
#include "app/properties/ColoursPage.h"
#include "app/properties/DecorationPage.h"
#include "app/properties/GridLinesPage.h"
#include "app/properties/NameSizePage.h"
#include "app/properties/ParametersPage.h"
#include "board/ChangeMask.h"
#include "board/PlancheStd.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace marelune {

CDlgProprietes::CDlgProprietes(CMareluneDoc& doc, Settings& settings, QWidget* parent)
    : QDialog(parent), doc_(doc), tabs_(new QTabWidget(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this))
{
    setWindowTitle(tr("Size and parameters"));
    PlancheStd& board = doc.editedBoard();
    UserPrompts& prompts = doc.prompts();
    pages_ = {new NameSizePage(board, prompts, this),
              new ParametersPage(board, settings, prompts, this),
              new ColoursPage(board, doc.scene(), prompts, this),
              new GridLinesPage(board, doc.scene(), prompts, this),
              new BoxesPage(board, prompts, this),
              new DecorationPage(board, prompts, this)};
    const char* captions[] = {QT_TR_NOOP("Name and Size"),  QT_TR_NOOP("Parameters"), QT_TR_NOOP("Colors"),
                              QT_TR_NOOP("Grid and lines"), QT_TR_NOOP("Boxes"),      QT_TR_NOOP("Decoration")};
    QPushButton* applyButton = buttons_->button(QDialogButtonBox::Apply);
    applyButton->setEnabled(false);
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        tabs_->addTab(pages_[i], tr(captions[i]));
        connect(pages_[i], &PropertiesPage::modifiedChanged, this, [this, applyButton] {
            applyButton->setEnabled(std::any_of(pages_.begin(), pages_.end(),
                                                [](const PropertiesPage* p) { return p->isModified(); }));
        });
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons_);
    connect(buttons_, &QDialogButtonBox::accepted, this, &CDlgProprietes::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &CDlgProprietes::reject);
    connect(applyButton, &QPushButton::clicked, this, &CDlgProprietes::apply);
}

bool CDlgProprietes::apply()
{
    // A bad entry on any page stops everything: half a sheet is never written.
    auto* shown = qobject_cast<PropertiesPage*>(tabs_->currentWidget());
    if (!shown->validate())
        return false;
    for (PropertiesPage* page : pages_) {
        if (page != shown && !page->validate()) {
            tabs_->setCurrentWidget(page);
            return false;
        }
    }
    doc_.beginEdit(EditKind::Properties);
    for (PropertiesPage* page : pages_)
        if (page->isModified())
            page->apply();
    doc_.endEdit(ChangeMask::everything());
    for (PropertiesPage* page : pages_)
        page->setModified(false);
    return true;
}

void CDlgProprietes::accept()
{
    if (apply())
        QDialog::accept();
}

}  // namespace marelune
