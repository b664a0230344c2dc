// The summary panel's layout and its filling from the board.
#include "app/CDlgCartouche.h"

#include "board/BoardSummary.h"
#include "board/PlancheStd.h"
#include "units/Mesure.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <string_view>
#include <utility>

namespace marelune {

namespace {

// The measurements the comparison table sets side by side, by their keys in the board summary.
constexpr std::string_view kCompared[] = {
    "longueur",     "largeur",      "epaisseur", "scoop",          "rocker",       "tailRefWidth",
    "noseRefWidth", "volume",       "planArea",  "planAreaCentre", "volumeCentre", "surfaceArea",
    "bottomOverCurve",
};

// The label has no parent until the layout it is added to places it under that layout's widget.
QLabel* rightAligned(const QString& text = {})
{
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QString shownValue(const Measurement& m)
{
    // Trimmed so the More part and the comparison table show no surrounding spaces; the main
    // fields in fill use formatted() as it is.
    return QString::fromStdString(m.formatted()).trimmed();
}

}  // namespace

CDlgCartouche::CDlgCartouche(QWidget* owner) : QDockWidget(owner)
{
    // Closing the panel destroys it and every label it holds.
    setAttribute(Qt::WA_DeleteOnClose);
    // QMainWindow needs a dock widget's object name to save and restore its place.
    setObjectName(QStringLiteral("cartouche"));
    setWindowTitle(tr("Cartouche"));

    auto* body = new QWidget(this);
    setWidget(body);
    auto* layout = new QVBoxLayout(body);
    // The name comes first, bold and centred above the grid.
    QLabel* name = addValue(Field::Name);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    name->setAlignment(Qt::AlignCenter);
    layout->addWidget(name);

    auto* dimensions = new QGridLayout;
    dimensions->addWidget(new QLabel(tr("Length : ")), 0, 0);
    dimensions->addWidget(addValue(Field::Length), 0, 1);
    dimensions->addWidget(new QLabel(tr("Width : ")), 1, 0);
    dimensions->addWidget(addValue(Field::Width), 1, 1);
    dimensions->addWidget(new QLabel(tr("at x=")), 1, 2);
    dimensions->addWidget(addValue(Field::MaxWidthStation), 1, 3);
    dimensions->addWidget(new QLabel(tr("Thickness")), 2, 0);
    dimensions->addWidget(addValue(Field::Thickness), 2, 1);
    dimensions->addWidget(new QLabel(tr("at x=")), 2, 2);
    dimensions->addWidget(addValue(Field::MaxThicknessStation), 2, 3);
    // The caption spans columns 0 to 2 so its value lands in column 3, under the other "at x="
    // values.
    dimensions->addWidget(new QLabel(tr("Zero point: x=")), 3, 0, 1, 3);
    dimensions->addWidget(addValue(Field::ZeroPointStation), 3, 3);
    layout->addLayout(dimensions);

    auto* rocker = new QGroupBox(tr("Rocker"));
    auto* rockerGrid = new QGridLayout(rocker);
    rockerGrid->addWidget(new QLabel(tr("Tail")), 0, 0);
    rockerGrid->addWidget(addValue(Field::TailRocker), 0, 1);
    rockerGrid->addWidget(new QLabel(tr("Nose")), 1, 0);
    rockerGrid->addWidget(addValue(Field::NoseRocker), 1, 1);
    // The caption is a value label, not fixed text: fill writes "at" and the station into it.
    rockerGrid->addWidget(addValue(Field::StationCaption), 2, 0);
    rockerGrid->addWidget(addValue(Field::HullHeightAtStation), 2, 1);
    layout->addWidget(rocker);

    auto* widths = new QGroupBox(tr("Widths developed"));
    auto* widthsGrid = new QGridLayout(widths);
    widthsGrid->addWidget(new QLabel(tr("at")), 0, 0);
    widthsGrid->addWidget(addValue(Field::TailRefDistance), 0, 1);
    widthsGrid->addWidget(new QLabel(tr("from tail :")), 0, 2);
    widthsGrid->addWidget(addValue(Field::TailRefWidth), 0, 3);
    widthsGrid->addWidget(new QLabel(tr("at")), 1, 0);
    widthsGrid->addWidget(addValue(Field::NoseRefDistance), 1, 1);
    widthsGrid->addWidget(new QLabel(tr("from nose:")), 1, 2);
    widthsGrid->addWidget(addValue(Field::NoseRefWidth), 1, 3);
    layout->addWidget(widths);

    auto* volume = new QHBoxLayout;
    volume->addWidget(new QLabel(tr("Volume : ")));
    volume->addWidget(addValue(Field::Volume));
    layout->addLayout(volume);

    // Both optional parts are added after the fixed fields; the final stretch keeps everything at
    // the top of the dock.
    buildMore(layout);
    buildComparison(layout);
    layout->addStretch();
}

// The shape's further numbers, under a button that shows and hides them.
void CDlgCartouche::buildMore(QLayout* layout)
{
    more_ = new QToolButton;
    more_->setText(tr("More"));
    more_->setCheckable(true);
    more_->setArrowType(Qt::RightArrow);
    more_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    more_->setAutoRaise(true);
    layout->addWidget(more_);

    moreValues_ = new QWidget;
    auto* grid = new QGridLayout(moreValues_);
    grid->setContentsMargins(0, 0, 0, 0);
    // A default board's summary supplies only the list of measurement keys and labels; its values
    // are never shown. Rows start at 0: if firstShapeMeasurement were 10, measurement 10 would sit
    // on row 0.
    const BoardSummary blank = BoardSummary::of(PlancheStd());
    for (std::size_t i = blank.firstShapeMeasurement; i < blank.measurements.size(); ++i) {
        const Measurement& m = blank.measurements[i];
        const int row = int(i - blank.firstShapeMeasurement);
        grid->addWidget(new QLabel(tr(m.label.data()) + QStringLiteral(" :")), row, 0);
        QLabel* value = rightAligned();
        // For the key "volume" the object name is "more-volume".
        value->setObjectName(QStringLiteral("more-%1").arg(QLatin1String(m.key.data(), qsizetype(m.key.size()))));
        grid->addWidget(value, row, 1);
        // fill looks each of these keys up in the current board's summary.
        moreLabels_[m.key] = value;
    }
    moreValues_->hide();
    layout->addWidget(moreValues_);
    // One toggle both turns the arrow and shows or hides the values.
    connect(more_, &QToolButton::toggled, this, [this](bool open) {
        more_->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        moreValues_->setVisible(open);
    });
}

// This board's numbers beside the other's, shown only while comparing.
void CDlgCartouche::buildComparison(QLayout* layout)
{
    comparison_ = new QGroupBox;
    auto* grid = new QGridLayout(comparison_);
    grid->addWidget(rightAligned(tr("This board")), 0, 1);
    grid->addWidget(rightAligned(tr("Other")), 0, 2);
    const BoardSummary blank = BoardSummary::of(PlancheStd());
    int row = 1;
    for (const std::string_view key : kCompared) {
        const Measurement& m = blank.at(key);
        grid->addWidget(new QLabel(tr(m.label.data())), row, 0);
        QLabel* mine = rightAligned();
        QLabel* other = rightAligned();
        grid->addWidget(mine, row, 1);
        grid->addWidget(other, row, 2);
        // First is this board's label, second the other board's, matching columns 1 and 2.
        comparedLabels_[m.key] = {mine, other};
        ++row;
    }
    comparison_->hide();
    layout->addWidget(comparison_);
}

void CDlgCartouche::fillComparison(const PlancheStd& board, const ComparedBoard& compared)
{
    // Without a board to compare with, the table is hidden and no second summary is computed.
    const bool comparing = compared.board != nullptr;
    comparison_->setVisible(comparing);
    if (!comparing)
        return;
    comparison_->setTitle(tr("Compared with %1").arg(compared.name));
    // Both summaries are computed afresh on each fill.
    const BoardSummary mine = BoardSummary::of(board);
    const BoardSummary other = BoardSummary::of(*compared.board);
    for (const auto& [key, labels] : comparedLabels_) {
        labels.first->setText(shownValue(mine.at(key)));
        labels.second->setText(shownValue(other.at(key)));
    }
}

QLabel* CDlgCartouche::addValue(Field field)
{
    auto* label = new QLabel;
    // Field::Width, numbered 1015, becomes "field1015".
    label->setObjectName(QStringLiteral("field%1").arg(static_cast<int>(field)));
    // The constructor adds each field once, so fill and text always find a label.
    values_[field] = label;
    return label;
}

void CDlgCartouche::fill(const PlancheStd& board, const ComparedBoard& compared)
{
    // The fields and the board summary's measurements they show.
    static const std::pair<Field, std::string_view> shown[] = {
        {Field::Length, "longueur"},
        {Field::Width, "largeur"},
        {Field::Thickness, "epaisseur"},
        {Field::MaxWidthStation, "maxWidthStation"},
        {Field::MaxThicknessStation, "maxThicknessStation"},
        {Field::ZeroPointStation, "zeroPointStation"},
        {Field::TailRocker, "rocker"},
        {Field::NoseRocker, "scoop"},
        {Field::HullHeightAtStation, "hullHeightAt150"},
        {Field::TailRefDistance, "tailRefDistance"},
        {Field::TailRefWidth, "tailRefWidth"},
        {Field::NoseRefDistance, "noseRefDistance"},
        {Field::NoseRefWidth, "noseRefWidth"},
        {Field::Volume, "volume"},
    };
    const BoardSummary summary = BoardSummary::of(board);
    // The name field takes the summary's name, outside the table of measurements below.
    values_[Field::Name]->setText(QString::fromStdString(summary.nom));
    for (const auto& [field, key] : shown)
        values_[field]->setText(QString::fromStdString(summary.at(key).formatted()));
    // The caption shows the fixed station at which the hull height field is measured.
    const std::string station = stationText(PlancheStd::kHullHeightStation);
    values_[Field::StationCaption]->setText(tr("at %1").arg(QString::fromStdString(station)));
    // The More labels are refreshed even while hidden, so opening the part shows current values.
    for (const auto& [key, label] : moreLabels_)
        label->setText(shownValue(summary.at(key)));
    fillComparison(board, compared);
}

void CDlgCartouche::clear()
{
    // The comparison labels keep their text but the table is hidden; the next fill rewrites or
    // hides it.
    for (const auto& [field, label] : values_)
        label->clear();
    for (const auto& [key, label] : moreLabels_)
        label->clear();
    comparison_->hide();
}

QString CDlgCartouche::text(Field field) const
{
    // std::map::at throws std::out_of_range for a key it does not hold; the same holds in moreText
    // and comparedText.
    return values_.at(field)->text();
}

QString CDlgCartouche::moreText(std::string_view key) const
{
    return moreLabels_.at(key)->text();
}

QString CDlgCartouche::comparedText(std::string_view key, bool other) const
{
    const auto& labels = comparedLabels_.at(key);
    // `other` picks the second label of the pair.
    return (other ? labels.second : labels.first)->text();
}

}  // namespace marelune
