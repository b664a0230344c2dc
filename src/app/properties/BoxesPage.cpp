// A fitting on the board shows its own size (a footstrap set, its first strap's); a missing one
// shows the size it will be given when the shaper adds it.
#include "app/properties/BoxesPage.h"

#include "board/ChangeMask.h"
#include "board/PlancheStd.h"
#include "board/TypeBoitier.h"
#include "geometry/Boitier.h"
#include "views/LengthField.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

namespace marelune {

namespace {

using Row = BoxesPage::Row;
using Dimension = BoxesPage::Dimension;
using Size = BoxesPage::PerDimension<double>;  // cm

// One row of the page: its label (marked for translation), the fitting it edits and the size in cm
// that it shows when the board has no such fitting.
struct RowSpec {
    const char* label;
    TypeBoitier kind;
    Size defaults;
};

// Indexed by Row, so the entries follow the enum's order; each default is width, length, height,
// e.g. the mast foot is 3 wide, 20 long and 3 high. The front footstraps' label takes two lines,
// and "rear" sits under it.
constexpr BoxesPage::PerRow<RowSpec> kRows = {
    RowSpec{QT_TRANSLATE_NOOP("marelune::BoxesPage", "Mast foot"), TypeBoitier::PiedDeMat, {3, 20, 3}},
    RowSpec{QT_TRANSLATE_NOOP("marelune::BoxesPage", "Fin"), TypeBoitier::Aileron, {3, 15, 5}},
    RowSpec{QT_TRANSLATE_NOOP("marelune::BoxesPage", "Footstraps\nfront"), TypeBoitier::FootstrapsAvant, {1, 5, 3}},
    RowSpec{QT_TRANSLATE_NOOP("marelune::BoxesPage", "rear"), TypeBoitier::FootstrapsArriere, {1, 5, 3}},
};
// Upper bound of each dimension for readLength (the lower is 0): width and height up to 20 cm,
// length up to 100 cm.
constexpr Size kHighest = {20, 100, 20};

// A set with no pairs gives null, so its row shows the defaults.
const Boitier* firstOf(const std::vector<const Boitier*>& pairs)
{
    return pairs.empty() ? nullptr : pairs.front();
}

// Any kind other than the first three falls to the rear footstraps.
const Boitier* fittingOf(const PlancheStd& board, TypeBoitier kind)
{
    switch (kind) {
    case TypeBoitier::PiedDeMat:
        return board.getPiedDeMat();
    case TypeBoitier::Aileron:
        return board.getAileron();
    case TypeBoitier::FootstrapsAvant:
        return firstOf(board.getFrontPairs());
    default:
        return firstOf(board.getRearPairs());
    }
}

}  // namespace

// A check-box row is enabled while checked; a count row while its count is above 0.
bool BoxesPage::RowWidgets::enabled() const
{
    return present ? present->isChecked() : count->value() > 0;
}

BoxesPage::BoxesPage(PlancheStd& board, UserPrompts& prompts, QWidget* parent)
    : PropertiesPage(prompts, parent), board_(board)
{
    auto* grid = new QGridLayout(this);
    const PerDimension<QString> headings = {tr("Width"), tr("Length"), tr("Height")};
    constexpr int kFirstFieldColumn = 2;  // after the row's label and its check box or count
    int column = kFirstFieldColumn;
    for (const QString& heading : headings)
        grid->addWidget(new QLabel(heading, this), 0, column++);
    int line = 1;
    for (const Row r : rows_.keys()) {
        const RowSpec& entry = kRows[r];
        RowWidgets& row = rows_[r];
        const QString rowLabel = tr(entry.label);
        grid->addWidget(new QLabel(rowLabel, this), line, 0);
        // The line break is only for the label; field names read e.g. "Footstraps front, Width".
        const QString rowName = QString(rowLabel).replace(QLatin1Char('\n'), QLatin1Char(' '));
        const Boitier* fitting = fittingOf(board, entry.kind);
        // Mast foot and fin are one fitting each (present or not); the footstrap rows count sets,
        // 0 to kMaxPairs.
        if (r == Row::MastFoot || r == Row::Fin) {
            row.present = new QCheckBox(this);
            row.present->setChecked(fitting != nullptr);
            connect(row.present, &QCheckBox::toggled, this, [this] { updateEnabled(); setModified(true); });
            grid->addWidget(row.present, line, 1);
        } else {
            row.count = new QSpinBox(this);
            row.count->setRange(0, kMaxPairs);
            row.count->setValue(r == Row::FrontStraps ? board.getFrontPairCount() : board.getRearPairCount());
            connect(row.count, &QSpinBox::valueChanged, this, [this] { updateEnabled(); setModified(true); });
            grid->addWidget(row.count, line, 1);
        }
        // The fitting's largeur, longueur and hauteur fill Size in its width, length, height
        // order.
        const Size size = fitting ? Size{fitting->largeur(), fitting->longueur(), fitting->hauteur()} : entry.defaults;
        column = kFirstFieldColumn;
        for (const Dimension d : row.fields.keys()) {
            row.fields[d] = lengthField(tr("%1, %2").arg(rowName, headings[d]), size[d]);
            grid->addWidget(row.fields[d], line, column++);
        }
        ++line;
    }
    grid->addWidget(new QLabel(tr("You can move the boxes in design mode (outline view)"), this), 5, 0, 1, 6);
    grid->setRowStretch(6, 1);
    // Greys the fields of missing fittings from the start, before any toggle.
    updateEnabled();
}

void BoxesPage::updateEnabled()
{
    for (RowWidgets& row : rows_)
        for (LengthField* field : row.fields)
            field->setEnabled(row.enabled());
}

bool BoxesPage::validate()
{
    for (const RowWidgets& row : rows_)
        for (const Dimension d : row.fields.keys())
            if (row.enabled() && !readLength(row.fields[d], 0, kHighest[d]))
                return false;
    return true;
}

void BoxesPage::apply()
{
    // Dereferences readLength's result, so it relies on validate() having accepted every enabled
    // row first.
    const auto sizeOf = [this](const RowWidgets& row) {
        Size size;
        for (const Dimension d : row.fields.keys())
            size[d] = *readLength(row.fields[d], 0, kHighest[d]);
        return size;
    };
    for (const Row r : rows_.keys()) {
        const RowWidgets& row = rows_[r];
        const TypeBoitier kind = kRows[r].kind;
        // An unchecked mast foot or fin is deleted and its size skipped.
        if (row.present && !row.enabled()) {
            board_.deleteFitting(kind);
            continue;
        }
        // Count rows always set their count, 0 included, whether or not their fields are enabled.
        if (row.present)
            board_.createFitting(kind);
        else if (kind == TypeBoitier::FootstrapsAvant)
            board_.setFrontPairCount(row.count->value());
        else
            board_.setRearPairCount(row.count->value());
        if (row.enabled()) {
            const Size size = sizeOf(row);
            // setFittingSize takes length first, then width and height, unlike Size's order.
            board_.setFittingSize(kind, size[Dimension::Length], size[Dimension::Width], size[Dimension::Height]);
        }
    }
    // One announcement after every row is written, so listeners see all fittings at once.
    board_.changed(ChangeMask::fittings());
}

}  // namespace marelune
