// The "Parameters" page: how finely the surface is computed (intermediate slices, surface
// lines, meshes per slice, drawing accuracy), each an edit field with a slider kept in step,
// and the "Real time recomputing" setting of the design view.
#pragma once

#include "app/properties/EnumArray.h"
#include "app/properties/PropertiesPage.h"

class QCheckBox;
class QSlider;

namespace marelune {

class PlancheStd;
class Settings;

class ParametersPage : public PropertiesPage {
    Q_OBJECT
public:
    ParametersPage(PlancheStd& board, Settings& settings, UserPrompts& prompts, QWidget* parent = nullptr);

    bool validate() override;
    void apply() override;

    enum class Value { IntermediateSlices, LineCount, MeshesPerSlice, Precision };
    template <class T>
    using PerValue = EnumArray<Value, T, 4>;
    QLineEdit* field(Value v) const { return fields_[v]; }
    QSlider* slider(Value v) const { return sliders_[v]; }
    QCheckBox* realTime() const { return realTime_; }

private:
    PlancheStd& board_;
    Settings& settings_;
    PerValue<QLineEdit*> fields_;
    PerValue<QSlider*> sliders_;
    QCheckBox* realTime_;
};

}  // namespace marelune
