// A slider moved writes its position into its field; the drawing accuracy, a decimal number,
// keeps only its whole part on the slider and is shown as typed in its field.
#include "app/properties/ParametersPage.h"

#include "board/PlancheStd.h"
#include "platform/Settings.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QVBoxLayout>

namespace marelune {

namespace {

struct Range {
    const char* label;
    int low, high;
};

constexpr Range kRanges[] = {{QT_TRANSLATE_NOOP("marelune::ParametersPage", "Nb. of intermediate slices"), 5, 98},
                             {QT_TRANSLATE_NOOP("marelune::ParametersPage", "Nb. of surface lines"), 2, 38},
                             {QT_TRANSLATE_NOOP("marelune::ParametersPage", "Nb. of meshes per slice"), 2, 78},
                             {QT_TRANSLATE_NOOP("marelune::ParametersPage", "Drawing accuracy"), 1, 20}};

}  // namespace

ParametersPage::ParametersPage(PlancheStd& board, Settings& settings, UserPrompts& prompts, QWidget* parent)
    : PropertiesPage(prompts, parent), board_(board), settings_(settings)
{
    auto* group = new QGroupBox(tr("Quality drawing parameters"), this);
    auto* grid = new QGridLayout(group);
    const double values[] = {double(board.getIntermediateSlices()), double(board.getLineCount()),
                             double(board.getMeshesPerSlice()), board.getPrecision()};
    for (int v = 0; v < 4; ++v) {
        const Range& r = kRanges[v];
        auto* field = watched(new QLineEdit(QString::number(values[v]), group));
        auto* slider = new QSlider(Qt::Horizontal, group);
        slider->setRange(r.low, r.high);
        slider->setValue(int(values[v]));
        connect(slider, &QSlider::valueChanged, this, [this, field](int position) {
            field->setText(QString::number(position));
            touch(field);
        });
        grid->addWidget(new QLabel(tr(r.label), group), v, 0);
        grid->addWidget(field, v, 1);
        grid->addWidget(slider, v, 2);
        fields_[std::size_t(v)] = field;
        sliders_[std::size_t(v)] = slider;
    }
    realTime_ = new QCheckBox(tr("Real time recomputing"), this);
    realTime_->setChecked(settings.readInt("Recalcul", 0) != 0);
    connect(realTime_, &QCheckBox::toggled, this, [this] { touch(realTime_); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(realTime_);
    layout->addStretch();
}

bool ParametersPage::validate()
{
    for (int v = 0; v < 3; ++v)
        if (!readInteger(fields_[std::size_t(v)], kRanges[v].low, kRanges[v].high))
            return false;
    return readNumber(fields_[Precision], kRanges[Precision].low, kRanges[Precision].high).has_value();
}

void ParametersPage::apply()
{
    const auto integer = [this](Value v, void (PlancheStd::*set)(int)) {
        if (touched(fields_[v]))
            (board_.*set)(*readInteger(fields_[v], kRanges[v].low, kRanges[v].high));
    };
    integer(IntermediateSlices, &PlancheStd::setIntermediateSlices);
    integer(LineCount, &PlancheStd::setLineCount);
    integer(MeshesPerSlice, &PlancheStd::setMeshesPerSlice);
    if (touched(fields_[Precision]))
        board_.setPrecision(*readNumber(fields_[Precision], kRanges[Precision].low, kRanges[Precision].high));
    if (touched(realTime_))
        settings_.writeInt("Recalcul", realTime_->isChecked() ? 1 : 0);
}

}  // namespace marelune
