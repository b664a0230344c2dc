// What changed on the board, told to `PlancheStd::changed` so that it rebuilds only what depends on
// it: the components whose curves were edited (all four at once refit the whole board), and
// whether the fittings moved or lost their seat and must be seated again.
#pragma once

#include "board/Composant.h"
#include "board/DisplayFlags.h"

namespace marelune {

class ChangeMask {
public:
    constexpr ChangeMask() = default;  // nothing the surface depends on (a guide line, say)
    // One component's curve changed; implicit, so that `changed(Hull)` says just that.
    constexpr ChangeMask(Composant c) : components_(int(c)) {}
    // The components of a Composant mask (0 for none).
    static constexpr ChangeMask ofComponents(int composantMask)
    {
        ChangeMask m;
        m.components_ = composantMask & kAllComponents;
        return m;
    }
    // Every curve: the whole board is fitted again; the fittings stay where they are.
    static constexpr ChangeMask allComponents() { return ofComponents(kAllComponents); }
    static constexpr ChangeMask fittings()
    {
        ChangeMask m;
        m.fittings_ = true;
        return m;
    }
    // Every curve, and the fittings seated again.
    static constexpr ChangeMask everything() { return allComponents() | fittings(); }

    // What an edit made in a view showing `shown` changes: the components the view shows, and
    // the fittings when it shows them (they may have been dragged there, and they sit on the
    // outline being edited). Undo records and the design view's edits are told this way.
    static constexpr ChangeMask ofEditIn(DisplayFlags shown)
    {
        ChangeMask m = ofComponents(shown.components());
        m.fittings_ = shown.shows(Shown::Fittings);
        return m;
    }

    constexpr ChangeMask operator|(ChangeMask other) const
    {
        ChangeMask m;
        m.components_ = components_ | other.components_;
        m.fittings_ = fittings_ || other.fittings_;
        return m;
    }

    constexpr int components() const { return components_; }  // the Composant bits
    constexpr bool fittingsChanged() const { return fittings_; }

    friend constexpr bool operator==(ChangeMask, ChangeMask) = default;

private:
    int components_ = 0;
    bool fittings_ = false;
};

}  // namespace marelune
