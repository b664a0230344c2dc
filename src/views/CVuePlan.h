// The plans view of a board: the plan sheets (general plan, shape plans, volume, board chart),
// the marks tables and the full-scale drawings, one at a time, chosen from the Plans, Marks and
// Full scale menus; the plan font is chosen here for every board. Each sheet prints scaled to the
// page and each full-scale drawing at scale 1 over numbered pages.
#pragma once

#include "views/CMareluneView.h"

namespace marelune {

class CVuePlan : public CMareluneView {
    Q_OBJECT
public:
    explicit CVuePlan(CMareluneDoc& doc, QWidget* parent = nullptr);

    ViewKind viewKind() const override { return ViewKind::Plans; }
    void OnInitialUpdate() override;
    void OnActivateView(bool activate) override;

    bool onCommand(CommandId id) override;
    bool onUpdateCommand(CommandId id, CommandState& state) override;

protected:
    // The A4 sheets (the chart and the marks tables) are pages of their own, scrolled when the
    // window is smaller than they are.
    std::optional<LogicalSize> fixedPage() const override;

private:
    static const CommandTable<CVuePlan>& commands();
    // Shows the sheet of a sheet command (General plan ... Projected Outline).
    void showSheet(DrawingMode sheet);
    // Asks for the shape station; false when cancelled.
    bool askStation();
    void chooseFont();
    // Mode, flags, mouse mode and fit, then the camera: a sheet fitted to the window, an A4 sheet
    // at its size, a full-scale drawing at scale 1.
    void setSheet(DrawingMode mode, DisplayFlags displayFlags, MouseMode mouseMode, ViewPreset preset);
};

}  // namespace marelune
