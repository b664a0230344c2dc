// The "Decoration" page: the image laid on the deck (its file), where its rear right corner
// stands on the board, its real size and its see-through colour. "Refresh" writes it at once;
// the position and size fields are enabled only while a file is named.
#pragma once

#include "app/properties/PropertiesPage.h"

#include <array>

class QPushButton;

namespace marelune {

class ColourSwatch;
class PlancheStd;

class DecorationPage : public PropertiesPage {
    Q_OBJECT
public:
    explicit DecorationPage(PlancheStd& board, QWidget* parent = nullptr);

    bool validate() override;
    // Writes the decoration when the file, size or position differ from the board's.
    void apply() override;

    enum Field { X, Y, Length, Width };
    QLineEdit* fileField() const { return file_; }
    QLineEdit* field(Field f) const { return fields_[f]; }
    QPushButton* changeButton() const { return change_; }
    QPushButton* refreshButton() const { return refresh_; }

private:
    void write();
    double number(Field f) const;  // as checked by validate
    void updateEnabled();

    PlancheStd& board_;
    QLineEdit* file_;
    QPushButton* change_;
    QPushButton* refresh_;
    std::array<QLineEdit*, 4> fields_{};
    ColourSwatch* transparent_;
};

}  // namespace marelune
