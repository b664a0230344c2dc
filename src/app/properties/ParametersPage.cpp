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

// A label stays untranslated here, since QT_TRANSLATE_NOOP only marks it; tr turns it into text
// when the page is built.
struct Range {
    const char* label;
    int low, high;
};

// The order follows the Value enumerators. Each range bounds both the slider and what validate
// accepts.
constexpr ParametersPage::PerValue<Range> kRanges = {
    Range{QT_TRANSLATE_NOOP("marelune::ParametersPage", "Nb. of intermediate slices"), 5, 98},
    Range{QT_TRANSLATE_NOOP("marelune::ParametersPage", "Nb. of surface lines"), 2, 38},
    Range{QT_TRANSLATE_NOOP("marelune::ParametersPage", "Nb. of meshes per slice"), 2, 78},
    Range{QT_TRANSLATE_NOOP("marelune::ParametersPage", "Drawing accuracy"), 1, 20},
};

// The values typed as whole numbers; the drawing accuracy is a decimal one.
constexpr ParametersPage::Value kWholeValues[] = {ParametersPage::Value::IntermediateSlices,
                                                  ParametersPage::Value::LineCount,
                                                  ParametersPage::Value::MeshesPerSlice};

}  // namespace

ParametersPage::ParametersPage(PlancheStd& board, Settings& settings, UserPrompts& prompts, QWidget* parent)
    : PropertiesPage(prompts, parent), board_(board), settings_(settings)
{
    auto* group = new QGroupBox(tr("Quality drawing parameters"), this);
    auto* grid = new QGridLayout(group);
    // All four values are held as doubles so that the accuracy keeps its decimals: QString::number
    // shows 2.5 as "2.5" and 40 slices as "40".
    const PerValue<double> values = {double(board.getIntermediateSlices()), double(board.getLineCount()),
                                     double(board.getMeshesPerSlice()), board.getPrecision()};
    int line = 0;
    for (const Value v : fields_.keys()) {
        const Range& r = kRanges[v];
        auto* field = watched(new QLineEdit(QString::number(values[v]), group));
        auto* slider = new QSlider(Qt::Horizontal, group);
        slider->setRange(r.low, r.high);
        // The int cast drops decimals, so an accuracy of 2.5 puts its slider at 2. A value outside
        // the range is clamped by the slider while its field keeps the board's number, which
        // validate then refuses. This happens before the connection below, so filling the page
        // touches nothing.
        slider->setValue(int(values[v]));
        // setText does not fire textEdited, so the field is touched here explicitly and apply
        // writes the slider's position.
        connect(slider, &QSlider::valueChanged, this, [this, field](int position) {
            field->setText(QString::number(position));
            touch(field);
        });
        grid->addWidget(new QLabel(tr(r.label), group), line, 0);
        grid->addWidget(field, line, 1);
        grid->addWidget(slider, line, 2);
        ++line;
        fields_[v] = field;
        sliders_[v] = slider;
    }
    realTime_ = new QCheckBox(tr("Real time recomputing"), this);
    // Any nonzero "Recalcul" setting checks the box; a missing one reads as 0.
    realTime_->setChecked(settings.readInt("Recalcul", 0) != 0);
    connect(realTime_, &QCheckBox::toggled, this, [this] { touch(realTime_); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(realTime_);
    layout->addStretch();
}

bool ParametersPage::validate()
{
    // The three counts must be whole numbers, so "2.5" is refused for them while it is accepted
    // for the accuracy.
    for (const Value v : kWholeValues)
        if (!readInteger(fields_[v], kRanges[v].low, kRanges[v].high))
            return false;
    const Range& precision = kRanges[Value::Precision];
    return readNumber(fields_[Value::Precision], precision.low, precision.high).has_value();
}

void ParametersPage::apply()
{
    // A count is written only when its field or slider was touched.
    const auto integer = [this](Value v, void (PlancheStd::*set)(int)) {
        if (touched(fields_[v]))
            (board_.*set)(*readInteger(fields_[v], kRanges[v].low, kRanges[v].high));
    };
    integer(Value::IntermediateSlices, &PlancheStd::setIntermediateSlices);
    integer(Value::LineCount, &PlancheStd::setLineCount);
    integer(Value::MeshesPerSlice, &PlancheStd::setMeshesPerSlice);
    const Range& precision = kRanges[Value::Precision];
    if (touched(fields_[Value::Precision]))
        board_.setPrecision(*readNumber(fields_[Value::Precision], precision.low, precision.high));
    // The setting is written as 1 or 0, and only when the box was toggled.
    if (touched(realTime_))
        settings_.writeInt("Recalcul", realTime_->isChecked() ? 1 : 0);
}

}  // namespace marelune
