// The undo record: what it keeps of a control point and how it puts the point back.
#include "board/Annulation.h"

#include "board/EditedCurve.h"
#include "geometry/CourbeBezier.h"

namespace marelune {

std::unique_ptr<Annulation> Annulation::ofPoint(Kind kind, ChangeMask changes, CourbeBezier& curve, int i)
{
    // The point, both handles and the tangent type at index i are copied as they stand before the
    // change.
    auto record = std::make_unique<Annulation>(kind, changes, &curve, i);
    record->position = curve.points[i];
    record->handle1 = curve.tangent1[i];
    record->handle2 = curve.tangent2[i];
    record->oldType = curve.tangentTypes[std::size_t(i)];
    return record;
}

bool Annulation::continuedBy(const Annulation& newer) const
{
    // The records must match in kind, curve and index. Insertions and removals never merge, even
    // with their own kind.
    return newer.kind == kind && newer.curve == curve && newer.index == index && kind != Kind::PointInserted &&
           kind != Kind::PointRemoved;
}

void Annulation::revert() const
{
    if (!curve)
        return;
    CourbeBezier& c = *curve;
    const int n = c.pointCount();
    // A slice moved along the length since the record was made keeps its new station.
    const Point3d shift{onCurvePlane(c, position).x - position.x, 0, 0};
    const Point3d p = position + shift;
    const Point3d h1 = handle1 + shift;
    const Point3d h2 = handle2 + shift;
    const TangentType type = oldType;
    switch (kind) {
    case Kind::PointMoved:
    case Kind::Handle1Moved:
    case Kind::Handle2Moved:
    case Kind::TypeChanged:
        // The index is checked against the present point count, so a record that no longer fits
        // changes nothing.
        if (index >= 0 && index < n)
            c.setPoint(index, p, h1, h2, type);
        break;
    case Kind::PointInserted:
        if (index >= 0 && index < n)
            c.removePoint(index);
        break;
    case Kind::PointRemoved:
        // Here index may equal n, which appends at the end; all four arrays take their entry at
        // the same index, so they stay in step.
        if (index >= 0 && index <= n) {
            c.points.insertAt(index, p);
            c.tangent1.insertAt(index, h1);
            c.tangent2.insertAt(index, h2);
            c.tangentTypes.insert(c.tangentTypes.begin() + index, type);
            if (c.autoRecompute)
                c.resample();
        }
        break;
    default:
        break;
    }
}

}  // namespace marelune
