// The light's intensity runs 0 .. 2 in steps of 0.05 on a slider of 0 .. 40; the shine is the
// highlight exponent itself, 0 .. 40.
#include "app/properties/ColoursPage.h"

#include "app/properties/ColourSwatch.h"
#include "board/PlancheStd.h"
#include "render/Scene.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace marelune {

namespace {

// The slider position times this step is the intensity: position 20 gives 1.0, position 40 gives
// 2.0.
constexpr double kIntensityStep = 0.05;

// A 0..40 slider between its two end labels, inside `form`.
QSlider* addSlider(QFormLayout* form, const QString& label, const QString& low, const QString& high, int value)
{
    // Created without a parent; adding the row to `form` gives it one. Every slider made here runs
    // 0 .. 40.
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setRange(0, 40);
    slider->setValue(value);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(low));
    row->addWidget(slider);
    row->addWidget(new QLabel(high));
    form->addRow(label, row);
    return slider;
}

}  // namespace

ColoursPage::ColoursPage(PlancheStd& board, Scene& scene, UserPrompts& prompts, QWidget* parent)
    : PropertiesPage(prompts, parent), boardModel_(board), scene_(scene)
{
    auto* layout = new QVBoxLayout(this);
    // Each call adds a titled box to the page's column and returns the form that lays out its
    // rows.
    const auto group = [&](const QString& title) {
        auto* box = new QGroupBox(title, this);
        layout->addWidget(box);
        return new QFormLayout(box);
    };
    QFormLayout* lighting = group(tr("Lighting"));
    light_ = new ColourSwatch(scene.eclairage.colour, prompts, this);
    lighting->addRow(tr("Color"), light_);
    intensity_ = addSlider(lighting, tr("Intensity"), tr("Min"), tr("Max"),
                           int(std::lround(scene.eclairage.intensity / kIntensityStep)));
    QFormLayout* boardGroup = group(tr("Board"));
    board_ = new ColourSwatch(board.getCouleur(), prompts, this);
    boardGroup->addRow(tr("Color"), board_);
    // The board's shine goes onto the slider as is, in a row with no label.
    boardShine_ = addSlider(boardGroup, QString(), tr("Mat"), tr("Shiny"), board.getCoefReflexion());
    QFormLayout* fittingsGroup = group(tr("Boxes"));
    fittings_ = new ColourSwatch(board.getFittingsColour(), prompts, this);
    fittingsGroup->addRow(tr("Color"), fittings_);
    fittingsShine_ = addSlider(fittingsGroup, QString(), tr("Mat"), tr("Shiny"), board.getFittingsCoef());
    // The background colour has its own form outside the boxes, below them.
    auto* backgroundRow = new QFormLayout;
    background_ = new ColourSwatch(scene.background, prompts, this);
    backgroundRow->addRow(tr("Background color"), background_);
    layout->addLayout(backgroundRow);
    layout->addStretch();

    // Records each control the shaper changed; apply() writes only those, so untouched values keep
    // whatever the board and scene hold.
    for (ColourSwatch* swatch : {light_, board_, fittings_, background_})
        connect(swatch, &ColourSwatch::changed, this, [this, swatch] { touch(swatch); });
    for (QSlider* slider : {intensity_, boardShine_, fittingsShine_})
        connect(slider, &QSlider::valueChanged, this, [this, slider] { touch(slider); });
}

void ColoursPage::apply()
{
    if (touched(board_))
        boardModel_.setCouleur(board_->colour());
    if (touched(background_))
        scene_.background = background_->colour();
    // The light's colour goes through its setter, while its intensity below is assigned directly.
    if (touched(light_))
        scene_.eclairage.setColour(light_->colour());
    if (touched(fittings_))
        boardModel_.setFittingsColour(fittings_->colour());
    if (touched(boardShine_))
        boardModel_.setCoefReflexion(boardShine_->value());
    if (touched(fittingsShine_))
        boardModel_.setFittingsCoef(fittingsShine_->value());
    // Slider back to intensity: position 15 gives 0.75, so a value read in between steps is
    // written back rounded to a step.
    if (touched(intensity_))
        scene_.eclairage.intensity = intensity_->value() * kIntensityStep;
}

}  // namespace marelune
