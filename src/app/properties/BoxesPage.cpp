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

struct RowSpec {
    const char* label;
    TypeBoitier kind;
    std::array<double, 3> defaults;    // width, length, height, cm
};

constexpr RowSpec kRows[] = {
    {QT_TRANSLATE_NOOP("marelune::BoxesPage", "Mast foot"), TypeBoitier::PiedDeMat, {3, 20, 3}},
    {QT_TRANSLATE_NOOP("marelune::BoxesPage", "Fin"), TypeBoitier::Aileron, {3, 15, 5}},
    {QT_TRANSLATE_NOOP("marelune::BoxesPage", "Footstraps\nfront"), TypeBoitier::FootstrapsAvant, {1, 5, 3}},
    {QT_TRANSLATE_NOOP("marelune::BoxesPage", "rear"), TypeBoitier::FootstrapsArriere, {1, 5, 3}},
};
constexpr std::array<double, 3> kHighest = {20, 100, 20};  // width, length, height, cm

const Boitier* firstOf(const std::vector<const Boitier*>& pairs)
{
    return pairs.empty() ? nullptr : pairs.front();
}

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

bool BoxesPage::RowWidgets::enabled() const
{
    return present ? present->isChecked() : count->value() > 0;
}

BoxesPage::BoxesPage(PlancheStd& board, UserPrompts& prompts, QWidget* parent)
    : PropertiesPage(prompts, parent), board_(board)
{
    auto* grid = new QGridLayout(this);
    const QString headings[] = {tr("Width"), tr("Length"), tr("Height")};
    for (int d = 0; d < 3; ++d)
        grid->addWidget(new QLabel(headings[d], this), 0, d + 2);
    for (int r = 0; r < 4; ++r) {
        const RowSpec& entry = kRows[r];
        RowWidgets& row = rows_[std::size_t(r)];
        const QString rowLabel = tr(entry.label);
        grid->addWidget(new QLabel(rowLabel, this), r + 1, 0);
        const QString rowName = QString(rowLabel).replace(QLatin1Char('\n'), QLatin1Char(' '));
        const Boitier* fitting = fittingOf(board, entry.kind);
        if (r < FrontStraps) {
            row.present = new QCheckBox(this);
            row.present->setChecked(fitting != nullptr);
            connect(row.present, &QCheckBox::toggled, this, [this] { updateEnabled(); setModified(true); });
            grid->addWidget(row.present, r + 1, 1);
        } else {
            row.count = new QSpinBox(this);
            row.count->setRange(0, kMaxPairs);
            row.count->setValue(r == FrontStraps ? board.getFrontPairCount() : board.getRearPairCount());
            connect(row.count, &QSpinBox::valueChanged, this, [this] { updateEnabled(); setModified(true); });
            grid->addWidget(row.count, r + 1, 1);
        }
        const std::array<double, 3> size =
            fitting ? std::array<double, 3>{fitting->largeur(), fitting->longueur(), fitting->hauteur()} : entry.defaults;
        for (int d = 0; d < 3; ++d) {
            row.fields[std::size_t(d)] = lengthField(tr("%1, %2").arg(rowName, headings[d]), size[std::size_t(d)]);
            grid->addWidget(row.fields[std::size_t(d)], r + 1, d + 2);
        }
    }
    grid->addWidget(new QLabel(tr("You can move the boxes in design mode (outline view)"), this), 5, 0, 1, 6);
    grid->setRowStretch(6, 1);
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
        for (int d = 0; d < 3 && row.enabled(); ++d)
            if (!readLength(row.fields[std::size_t(d)], 0, kHighest[std::size_t(d)]))
                return false;
    return true;
}

void BoxesPage::apply()
{
    const auto sizeOf = [this](const RowWidgets& row) {
        std::array<double, 3> size{};
        for (int d = 0; d < 3; ++d)
            size[std::size_t(d)] = *readLength(row.fields[std::size_t(d)], 0, kHighest[std::size_t(d)]);
        return size;
    };
    for (int r = 0; r < 4; ++r) {
        const RowWidgets& row = rows_[std::size_t(r)];
        const TypeBoitier kind = kRows[r].kind;
        if (row.present && !row.enabled()) {
            board_.deleteFitting(kind);
            continue;
        }
        if (row.present)
            board_.createFitting(kind);
        else if (kind == TypeBoitier::FootstrapsAvant)
            board_.setFrontPairCount(row.count->value());
        else
            board_.setRearPairCount(row.count->value());
        if (row.enabled()) {
            const auto [width, length, height] = sizeOf(row);
            board_.setFittingSize(kind, length, width, height);
        }
    }
    board_.changed(ChangeMask::fittings());
}

}  // namespace marelune
