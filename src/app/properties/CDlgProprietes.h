// The properties sheet of a board ("Size and parameters"): six pages in tabs, "Name and Size",
// "Parameters", "Colors", "Grid and lines", "Boxes" and "Decoration", with OK, Cancel and
// Apply. Each page shows the values read when the sheet opened; Apply (and OK) checks them,
// writes every page into the board and scene through their operations, and tells the document,
// so that the views and the summary panel follow. Cancel writes nothing more. The pages ask and
// tell the shaper with the document's prompts.
#pragma once

#include <QDialog>

#include <vector>

class QDialogButtonBox;
class QTabWidget;

namespace marelune {

class CMareluneDoc;
class PropertiesPage;
class Settings;

class CDlgProprietes : public QDialog {
    Q_OBJECT
public:
    CDlgProprietes(CMareluneDoc& doc, Settings& settings, QWidget* parent = nullptr);

    // Checks every page, the shown one first; on a refusal the sheet shows the refusing page
    // and nothing is written. Then writes every page in tab order, rebuilds the board's base
    // data, tells the document and greys Apply. False when refused.
    bool apply();

    QTabWidget* tabs() const { return tabs_; }
    QDialogButtonBox* buttons() const { return buttons_; }
    template <class Page>
    Page* page() const
    {
        for (PropertiesPage* p : pages_)
            if (auto* found = qobject_cast<Page*>(p))
                return found;
        return nullptr;
    }

    void accept() override;

private:
    CMareluneDoc& doc_;
    QTabWidget* tabs_;
    QDialogButtonBox* buttons_;
    std::vector<PropertiesPage*> pages_;
};

}  // namespace marelune
