// What the document's views show beside the board: the board it is compared with (read from a
// board file, a .brd board or the document's own file as last saved, and kept ready for the
// design and wire pictures), and the pictures traced in the design views.
#include "views/CMareluneDoc.h"

#include "board/PlancheStd.h"
#include "io/BoardFile.h"
#include "io/BrdFile.h"
#include "platform/UserError.h"
#include "units/SystemeMesure.h"

#include <QFileInfo>

namespace marelune {

bool CMareluneDoc::compareWith(const QString& path, QWidget* owner)
{
    const std::string file = path.toStdString();
    auto other = std::make_unique<PlancheStd>(conversionSystem(systemeCourant()) == SystemeMesure::PiedsPouces);
    try {
        if (BrdFile::isBrdName(file)) {
            BrdFile::load(file, *other);
        } else {
            Scene scene;
            // A missing decoration image does not matter here: nothing shows it.
            BoardFile::load(file, *other, scene);
        }
        other->recompute(Recompute::Sections);
        other->ensure(DrawingMode::Wire);
    } catch (const UserError& error) {
        prompts().message(owner, UserPrompts::Icon::Error, QString::fromUtf8(error.what()));
        return false;
    }
    compared_ = std::move(other);
    comparedName_ = QFileInfo(path).fileName();
    comparisonChanged();
    return true;
}

bool CMareluneDoc::compareWithSaved(QWidget* owner)
{
    return !path().isEmpty() && compareWith(path(), owner);
}

void CMareluneDoc::stopComparing()
{
    if (!compared_)
        return;
    compared_.reset();
    comparedName_.clear();
    comparisonChanged();
}

// The views draw the other board, or stop drawing it; an open summary panel shows its numbers
// beside this board's, or stops showing them.
void CMareluneDoc::comparisonChanged()
{
    if (host_.isCartoucheShown())
        host_.RefreshCartouche(*board_);
    emit overlaysChanged();
}

void CMareluneDoc::setBackgroundPicture(Composant component, const std::optional<BackgroundPicture>& picture)
{
    if (picture)
        pictures_.place(component, *picture);
    else
        pictures_.remove(component);
    emit overlaysChanged();
}

}  // namespace marelune
