// The "Name and Size" page: the board's name and shaper, and its six main lengths (length,
// width, thickness, sandwich skin, tail and nose rocker) in the shaper's measurement system.
#pragma once

#include "app/properties/EnumArray.h"
#include "app/properties/PropertiesPage.h"

namespace marelune {

class PlancheStd;

class NameSizePage : public PropertiesPage {
    Q_OBJECT
public:
    NameSizePage(PlancheStd& board, UserPrompts& prompts, QWidget* parent = nullptr);

    bool validate() override;
    void apply() override;

    // Fields in the order shown: length, width, thickness, sandwich, tail rocker, nose rocker.
    enum class Field { Length, Width, Thickness, Sandwich, TailRocker, NoseRocker };
    template <class T>
    using PerField = EnumArray<Field, T, 6>;
    LengthField* field(Field f) const { return lengths_[f]; }
    QLineEdit* nameField() const { return name_; }
    QLineEdit* shaperField() const { return shaper_; }

private:
    bool sizesConfirmed();

    PlancheStd& board_;
    QLineEdit* name_;
    QLineEdit* shaper_;
    PerField<LengthField*> lengths_;
};

}  // namespace marelune
