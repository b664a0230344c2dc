// The point dialog.
#include "views/CDlgPoint.h"

#include "board/PlancheStd.h"
#include "platform/UserError.h"
#include "views/CMareluneDoc.h"
#include "views/DialogLayout.h"
#include "views/LengthField.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace marelune {

namespace {

// These are axis indexes: the rows of the field grid and the second index of fields_.
constexpr int kX = 0;
constexpr int kY = 1;
constexpr int kZ = 2;

// The axis along the view's line of sight: its coordinate cannot be seen nor dragged.
int hiddenAxis(ViewPreset preset)
{
    // Side views look along Y and end views along X; Top, Bottom and any other preset look along
    // Z.
    switch (preset) {
    case ViewPreset::Side:
        return kY;
    case ViewPreset::Front:
    case ViewPreset::Rear:
        return kX;
    default:
        return kZ;
    }
}

bool seenFromAbove(ViewPreset preset)
{
    return preset == ViewPreset::Top || preset == ViewPreset::Bottom;
}

bool seenFromAnEnd(ViewPreset preset)
{
    return preset == ViewPreset::Front || preset == ViewPreset::Rear;
}

double coordinate(const Point3d& p, int axis)
{
    return axis == kX ? p.x : axis == kY ? p.y : p.z;
}

// Y runs across the board: inches alone in feet and inches, as the status bar shows it.
StyleMesure styleOf(int axis)
{
    return axis == kY ? StyleMesure::PoucesSeuls : StyleMesure::Normal;
}

}  // namespace

// index_ is the board's selected point, and undoDepthAtOpening_ is the history depth at opening,
// which reject undoes back to.
CDlgPoint::CDlgPoint(CMareluneDoc& doc, DisplayFlags flags, ViewPreset preset, QWidget* parent)
    : QDialog(parent), doc_(doc), board_(doc.editedBoard()), flags_(flags), preset_(preset),
      index_(board_.getSelectedPoint()), undoDepthAtOpening_(doc.session().undoDepth())
{
    setWindowTitle(tr("Point coordinates and type of tangent"));
    const CourbeBezier* curve = board_.getSelectedCurve();
    // The selection may not be a real point (no curve, or an index out of range); the dialog then
    // opens with empty fields and the continuous type.
    const bool valid = curve && index_ >= 0 && index_ < curve->pointCount();

    auto* grid = new QGridLayout;
    const char* columns[] = {QT_TR_NOOP("Point"), QT_TR_NOOP("Tangent 1"), QT_TR_NOOP("Tangent 2")};
    const char* axes[] = {"X", "Y", "Z"};
    for (int c = 0; c < 3; ++c)
        grid->addWidget(new QLabel(tr(columns[c])), 0, c + 1, Qt::AlignHCenter);
    for (int a = 0; a < 3; ++a) {
        grid->addWidget(new QLabel(tr(axes[a])), a + 1, 0);
        for (int c = 0; c < 3; ++c) {
            auto* f = new LengthField(this);
            // Each field is named after its column and axis, for example "Tangent 1 Y".
            f->setName(tr("%1 %2").arg(tr(columns[c]), tr(axes[a])));
            fields_[std::size_t(c)][std::size_t(a)] = f;
            grid->addWidget(f, a + 1, c + 1);
            // Typing in a handle's field marks that handle for Apply; typing only in the point's
            // column leaves handleToApply_ alone, so the handles follow the point.
            if (c > 0)
                connect(f, &QLineEdit::textEdited, this, [this, c] { handleToApply_ = c; });
        }
    }
    // setCm fills the fields from code, and textEdited fires only on the user's typing, so
    // handleToApply_ stays 0 here.
    showCurve();
    for (int handle = 1; handle <= 2; ++handle) {
        auto* level = new QPushButton(QStringLiteral("--"), this);
        auto* plumb = new QPushButton(QStringLiteral("|"), this);
        for (QPushButton* b : {level, plumb}) {
            // These buttons are not auto-default, so Enter in a field reaches OK rather than one
            // of them.
            b->setAutoDefault(false);
            b->setMaximumWidth(32);
        }
        connect(level, &QPushButton::clicked, this, [this, handle] { alignHandle(handle, true); });
        connect(plumb, &QPushButton::clicked, this, [this, handle] { alignHandle(handle, false); });
        levelButtons_[std::size_t(handle - 1)] = level;
        plumbButtons_[std::size_t(handle - 1)] = plumb;
        auto* pair = new QHBoxLayout;
        pair->addWidget(level);
        pair->addWidget(plumb);
        // Row 4 under the handle columns: handle 1 goes in grid column 2 and handle 2 in column 3.
        grid->addLayout(pair, 4, handle + 1, Qt::AlignHCenter);
    }

    auto* typeBox = new QGroupBox(tr("Type of tangent"), this);
    auto* typeLayout = new QHBoxLayout(typeBox);
    auto* group = new QButtonGroup(this);
    const char* types[] = {QT_TR_NOOP("continuous"), QT_TR_NOOP("angular"), QT_TR_NOOP("symmetric")};
    for (int t = 0; t < 3; ++t) {
        auto* b = new QRadioButton(tr(types[t]), typeBox);
        typeButtons_[std::size_t(t)] = b;
        // The button ids equal the TangentType values, as typeButton and chosenType expect.
        group->addButton(b, t);
        typeLayout->addWidget(b);
    }
    typeButton(valid ? curve->tangentType(index_) : TangentType::Continuous)->setChecked(true);
    // Choosing symmetric greys the second handle's column; any other type frees it.
    connect(group, &QButtonGroup::idClicked, this, [this] { enableFields(); });

    auto* body = new QVBoxLayout;
    body->addLayout(grid);
    body->addWidget(typeBox);
    QDialogButtonBox* buttons = layOutWithOkCancel(*this, body);
    applyButton_ = buttons->addButton(QDialogButtonBox::Apply);
    connect(applyButton_, &QPushButton::clicked, this, [this] { apply(); });

    // Greys the fields for the type and view shown at opening.
    enableFields();
}

void CDlgPoint::showCurve()
{
    const CourbeBezier* curve = board_.getSelectedCurve();
    // Nothing is shown while the selection is not a valid point.
    if (!curve || index_ < 0 || index_ >= curve->pointCount())
        return;
    for (int c = 0; c < 3; ++c) {
        // Column 0 shows the point, and columns 1 and 2 show its handles at the same index.
        const Point3d& p = c == 0 ? curve->points()[index_] : c == 1 ? curve->tangent1()[index_] : curve->tangent2()[index_];
        for (int a = 0; a < 3; ++a)
            field(c, a)->setCm(coordinate(p, a), 2, styleOf(a));
    }
}

QRadioButton* CDlgPoint::typeButton(TangentType type) const
{
    return typeButtons_[std::size_t(type)];
}

TangentType CDlgPoint::chosenType() const
{
    for (int t = 0; t < 3; ++t)
        if (typeButtons_[std::size_t(t)]->isChecked())
            return TangentType(t);
    // This is reached only when no button is checked; the constructor checks one.
    return TangentType::Continuous;
}

void CDlgPoint::enableFields()
{
    const int hidden = hiddenAxis(preset_);
    const bool symmetric = chosenType() == TangentType::Symmetric;
    for (int c = 0; c < 3; ++c)
        for (int a = 0; a < 3; ++a)
            field(c, a)->setEnabled(a != hidden && !(c == 2 && symmetric));
}

// "--" puts the handle on the horizontal line through the point as the view shows it, "|" on the
// vertical line.
void CDlgPoint::alignHandle(int handle, bool level)
{
    const CourbeBezier* curve = board_.getSelectedCurve();
    if (!curve || index_ < 0 || index_ >= curve->pointCount())
        return;
    // Level copies the point's vertical coordinate on screen, which is Y seen from above and Z
    // otherwise; plumb copies the horizontal one, which is Y seen from an end and X otherwise. So
    // from the side, "--" copies the point's Z into the handle.
    const int axis = level ? (seenFromAbove(preset_) ? kY : kZ) : (seenFromAnEnd(preset_) ? kY : kX);
    // The type becomes angular, and enableFields runs again, so the second handle of a point that
    // was symmetric becomes editable.
    typeButton(TangentType::Angular)->setChecked(true);
    enableFields();
    field(handle, axis)->setCm(coordinate(curve->points()[index_], axis), 3, styleOf(axis));
    // Marks this handle, so the next Apply moves it where its fields say.
    handleToApply_ = handle;
}

bool CDlgPoint::apply()
{
    const CourbeBezier* curve = board_.getSelectedCurve();
    // With no valid selection there is nothing to apply, and OK still closes the dialog.
    if (!curve || index_ < 0 || index_ >= curve->pointCount())
        return true;
    const auto pointOf = [this](int column) {
        return Point3d{field(column, kX)->cm(), field(column, kY)->cm(), field(column, kZ)->cm()};
    };
    bool applied = true;
    // Every change below falls into one history step, between beginEdit and endEdit.
    doc_.beginEdit(EditKind::ModifyPoint);
    try {
        board_.setPointType(index_, chosenType());
        // The point carries its handles along, as a drag does; a handle typed in goes where
        // it was typed.
        board_.movePoint(index_, pointOf(0));
        // Only the handle typed in or aligned last is moved; the other stays where moving the
        // point carried it.
        if (handleToApply_ == 1)
            board_.moveTangent1(index_, pointOf(1));
        else if (handleToApply_ == 2)
            board_.moveTangent2(index_, pointOf(2));
    } catch (const UserError& e) {
        showUserError(doc_.prompts(), this, e);
        // Whatever was set before the throw stays applied and is part of the history step.
        applied = false;
    }
    // endEdit runs after a failure too, closing the step begun above; the view's flags decide what
    // is marked as changed.
    doc_.endEdit(ChangeMask::ofEditIn(flags_));
    if (applied) {
        // On success the fields show the curve as it now is, and both handles go back to following
        // the point.
        showCurve();
        handleToApply_ = 0;
    }
    return applied;
}

void CDlgPoint::accept()
{
    if (apply())
        QDialog::accept();
}

// Takes back exactly the steps this dialog added to the history.
void CDlgPoint::reject()
{
    // Undoes one step at a time until the history is back to its depth at opening, so edits made
    // before the dialog opened stay.
    while (doc_.session().undoDepth() > undoDepthAtOpening_)
        doc_.undo();
    QDialog::reject();
}

}  // namespace marelune
