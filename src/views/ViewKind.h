// The three views a board is shown in, and the menu bars and toolbars that go with them.
#pragma once

namespace marelune {

// In the order of their commands: Design mode, 3D view, Plans.
enum class ViewKind : int {
    Design = 1,
    View3d = 2,
    Plans = 3,
};

// Menu bars and toolbars carry the resource numbers of what they serve: the frame with no board
// open, or one kind of view.
enum class MenuBar : int {
    NoBoard = 128,
    Design = 130,
    View3d = 150,
    Plans = 164,
};

constexpr MenuBar menuBarOf(ViewKind kind)
{
    switch (kind) {
    case ViewKind::Design:
        return MenuBar::Design;
    case ViewKind::Plans:
        return MenuBar::Plans;
    case ViewKind::View3d:
        break;
    }
    return MenuBar::View3d;
}

}  // namespace marelune
