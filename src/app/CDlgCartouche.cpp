// The summary panel's layout and its filling from the board.
#include "app/CDlgCartouche.h"

#include "board/BoardSummary.h"
#include "board/PlancheStd.h"
#include "units/Mesure.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <string_view>
#include <utility>

namespace marelune {

CDlgCartouche::CDlgCartouche(QWidget* owner) : QDockWidget(owner)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("cartouche"));
    setWindowTitle(tr("Cartouche"));

    auto* body = new QWidget(this);
    setWidget(body);
    auto* layout = new QVBoxLayout(body);
    QLabel* name = addValue(Name);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    name->setAlignment(Qt::AlignCenter);
    layout->addWidget(name);

    auto* dimensions = new QGridLayout;
    dimensions->addWidget(new QLabel(tr("Length : ")), 0, 0);
    dimensions->addWidget(addValue(Length), 0, 1);
    dimensions->addWidget(new QLabel(tr("Width : ")), 1, 0);
    dimensions->addWidget(addValue(Width), 1, 1);
    dimensions->addWidget(new QLabel(tr("at x=")), 1, 2);
    dimensions->addWidget(addValue(MaxWidthStation), 1, 3);
    dimensions->addWidget(new QLabel(tr("Thickness")), 2, 0);
    dimensions->addWidget(addValue(Thickness), 2, 1);
    dimensions->addWidget(new QLabel(tr("at x=")), 2, 2);
    dimensions->addWidget(addValue(MaxThicknessStation), 2, 3);
    dimensions->addWidget(new QLabel(tr("Zero point: x=")), 3, 0, 1, 3);
    dimensions->addWidget(addValue(ZeroPointStation), 3, 3);
    layout->addLayout(dimensions);

    auto* rocker = new QGroupBox(tr("Rocker"));
    auto* rockerGrid = new QGridLayout(rocker);
    rockerGrid->addWidget(new QLabel(tr("Tail")), 0, 0);
    rockerGrid->addWidget(addValue(TailRocker), 0, 1);
    rockerGrid->addWidget(new QLabel(tr("Nose")), 1, 0);
    rockerGrid->addWidget(addValue(NoseRocker), 1, 1);
    rockerGrid->addWidget(addValue(StationCaption), 2, 0);
    rockerGrid->addWidget(addValue(HullHeightAtStation), 2, 1);
    layout->addWidget(rocker);

    auto* widths = new QGroupBox(tr("Widths developed"));
    auto* widthsGrid = new QGridLayout(widths);
    widthsGrid->addWidget(new QLabel(tr("at")), 0, 0);
    widthsGrid->addWidget(addValue(TailRefDistance), 0, 1);
    widthsGrid->addWidget(new QLabel(tr("from tail :")), 0, 2);
    widthsGrid->addWidget(addValue(TailRefWidth), 0, 3);
    widthsGrid->addWidget(new QLabel(tr("at")), 1, 0);
    widthsGrid->addWidget(addValue(NoseRefDistance), 1, 1);
    widthsGrid->addWidget(new QLabel(tr("from nose:")), 1, 2);
    widthsGrid->addWidget(addValue(NoseRefWidth), 1, 3);
    layout->addWidget(widths);

    auto* volume = new QHBoxLayout;
    volume->addWidget(new QLabel(tr("Volume : ")));
    volume->addWidget(addValue(Volume));
    layout->addLayout(volume);
    layout->addStretch();
}

QLabel* CDlgCartouche::addValue(Field field)
{
    auto* label = new QLabel;
    label->setObjectName(QStringLiteral("field%1").arg(int(field)));
    values_[field] = label;
    return label;
}

void CDlgCartouche::fill(const PlancheStd& board)
{
    // The fields and the board summary's measurements they show.
    static const std::pair<Field, std::string_view> shown[] = {
        {Length, "longueur"},
        {Width, "largeur"},
        {Thickness, "epaisseur"},
        {MaxWidthStation, "maxWidthStation"},
        {MaxThicknessStation, "maxThicknessStation"},
        {ZeroPointStation, "zeroPointStation"},
        {TailRocker, "rocker"},
        {NoseRocker, "scoop"},
        {HullHeightAtStation, "hullHeightAt150"},
        {TailRefDistance, "tailRefDistance"},
        {TailRefWidth, "tailRefWidth"},
        {NoseRefDistance, "noseRefDistance"},
        {NoseRefWidth, "noseRefWidth"},
        {Volume, "volume"},
    };
    const BoardSummary summary = BoardSummary::of(board);
    values_[Name]->setText(QString::fromStdString(summary.nom));
    for (const auto& [field, key] : shown)
        values_[field]->setText(QString::fromStdString(summary.at(key).formatted()));
    const std::string station = stationText(PlancheStd::kHullHeightStation);
    values_[StationCaption]->setText(tr("at %1").arg(QString::fromStdString(station)));
}

QString CDlgCartouche::text(Field field) const
{
    return values_.at(field)->text();
}

}  // namespace marelune
