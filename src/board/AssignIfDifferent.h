// The board's setters store a value and mark the board modified only when the value is new, so
// that a dialog applied without a change leaves the board as saved.
#pragma once

namespace marelune {

// Stores `value` in `field`; true when that changed it.
template <class T>
bool assignIfDifferent(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

}  // namespace marelune
