// The "Boxes" page: the mast foot and the fin box (present or not) and the front and rear
// footstrap sets (how many), each row with its width, length and height in the shaper's
// measurement system. A row's three fields are enabled only while its fitting is there.
#pragma once

#include "app/properties/EnumArray.h"
#include "app/properties/PropertiesPage.h"

class QCheckBox;
class QSpinBox;

namespace marelune {

class PlancheStd;

class BoxesPage : public PropertiesPage {
    Q_OBJECT
public:
    BoxesPage(PlancheStd& board, UserPrompts& prompts, QWidget* parent = nullptr);

    bool validate() override;
    void apply() override;

    enum class Row { MastFoot, Fin, FrontStraps, RearStraps };
    enum class Dimension { Width, Length, Height };
    template <class T>
    using PerRow = EnumArray<Row, T, 4>;
    template <class T>
    using PerDimension = EnumArray<Dimension, T, 3>;
    LengthField* field(Row row, Dimension d) const { return rows_[row].fields[d]; }
    QCheckBox* presence(Row row) const { return rows_[row].present; }  // mast foot and fin
    QSpinBox* count(Row row) const { return rows_[row].count; }        // footstrap sets

private:
    struct RowWidgets {
        QCheckBox* present = nullptr;
        QSpinBox* count = nullptr;
        PerDimension<LengthField*> fields;
        bool enabled() const;
    };
    void updateEnabled();

    PlancheStd& board_;
    PerRow<RowWidgets> rows_;
};

}  // namespace marelune
