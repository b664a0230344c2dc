// The "Decoration" page: the image laid on the deck (its file), where its rear right corner
// stands on the board, its real size and its see-through colour, if any. "Change..." offers the
// image files the program reads and refuses one it cannot use at once; a chosen image gets its
// own proportions at a size that fits the deck. Applying (or "Refresh") writes the
// record and loads the image, so that every view of the board shows it at once. The position
// and size fields are enabled only while a file is named.
#pragma once

#include "app/properties/EnumArray.h"
#include "app/properties/PropertiesPage.h"

class QPushButton;

namespace marelune {

class ColourSwatch;
class LengthField;
class PlancheStd;
struct DecorationPlacement;

class DecorationPage : public PropertiesPage {
    Q_OBJECT
public:
    DecorationPage(PlancheStd& board, UserPrompts& prompts, QWidget* parent = nullptr);

    bool validate() override;
    // Writes the decoration when the file, size, position or see-through colour differ from the
    // board's.
    void apply() override;

    enum class Field { X, Y, Length, Width };
    template <class T>
    using PerField = EnumArray<Field, T, 4>;
    QLineEdit* fileField() const { return file_; }
    LengthField* field(Field f) const { return fields_[f]; }
    QPushButton* changeButton() const { return change_; }
    QPushButton* refreshButton() const { return refresh_; }
    ColourSwatch* transparentSwatch() const { return transparent_; }

private:
    void chooseFile();
    // Writes the record and loads the image, showing why when it cannot be used.
    void write();
    void showPlacement(const DecorationPlacement& placement);
    double length(Field f);  // cm, as checked by validate
    long transparentColour() const;
    void updateEnabled();

    PlancheStd& board_;
    QLineEdit* file_;
    QPushButton* change_;
    QPushButton* refresh_;
    PerField<LengthField*> fields_;
    ColourSwatch* transparent_;
};

}  // namespace marelune
