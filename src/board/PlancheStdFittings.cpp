// The fittings of a windsurf board: the mast foot on the deck, the fin box in the bottom, and up
// to six pairs of footstraps at the front and six at the rear. Each new fitting starts where a
// shaper would usually put it on a board of this length and width; seating then lays the mast
// foot on the deck, the fin box in the hull and each footstrap pair on the sections under it.
// Seating moves only the boxes' points: the corner and pitch the shaper gave, which the board
// file keeps, stay as they were. Lengths in cm, board coordinates.
#include "board/PlancheStd.h"

#include "board/EtatCalcul.h"
#include "board/TypeBoitier.h"
#include "geometry/Boitier.h"
#include "render/BoitierDrawing.h"
#include "render/Camera.h"
#include "render/Polygone3dDrawing.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace marelune {

namespace {

// Where the next pair of each kind goes, from the centre of the pair before it: the front
// pairs step forward and outward, the rear pairs straight forward.
constexpr Point3d kNextFrontPair{15, 10, 0};
constexpr Point3d kNextRearPair{15, 0, 0};

// Lays the box's top (onTop) or bottom edge on a profile seen from the side (the deck or the
// hull samples): first lifted so that the tail end of the edge sits on the profile, then turned
// about that point until the nose end does too.
void seatOnProfile(Boitier& box, const Polygone3d& profile, bool onTop)
{
    if (profile.count() == 0)
        return;
    const Point3d m0 = onTop ? box.topMidX0() : box.bottomMidX0();
    box.translate({0, 0, profile[profile.nearestPoint(m0)].z - m0.z});
    if (box.longueur() <= 0)
        return;  // a box of no length has no slope to follow
    const Point3d tail = onTop ? box.topMidX0() : box.bottomMidX0();
    const Point3d m1 = onTop ? box.topMidX1() : box.bottomMidX1();
    const double rise = profile[profile.nearestPoint(m1)].z - m1.z;
    box.rotateXZ(tail, -std::atan(rise / box.longueur()));
}

// The first section, in station order, at or beyond x; the last one when x is past them all.
int sectionAtOrBeyond(const std::vector<Polygone3d>& sections, double x)
{
    const int n = int(sections.size());
    for (int k = 0; k < n; ++k)
        if (sections[std::size_t(k)].count() > 0 && sections[std::size_t(k)][0].x >= x)
            return k;
    return n - 1;
}

// The first pair of a kind: a level strap of 10 x 2 x 3 cm with its twin across the centre
// plane, in the fittings' colour and the board's highlight.
Boitier::Description firstPair(const PlancheStd& board, const char* nom, const Point3d& corner)
{
    Boitier::Description d;
    d.nom = nom;
    d.position = corner;
    d.longueur = 10;
    d.largeur = 2;
    d.hauteur = 3;
    d.colour = board.getFittingsColour();
    d.reflexion = board.getCoefReflexion();
    d.paire = true;
    return d;
}

// Grows or shrinks one kind of footstrap pairs to n (0..6). The first pair ever made is `first`;
// each further one is a copy of the pair before it, moved by `step`. Whether pairs were dropped:
// the design view's fitting selection may have been one of them.
bool setPairCount(std::array<std::unique_ptr<Boitier>, kMaxPairs>& pairs, int& count, int n,
                  const Boitier::Description& first, const Point3d& step)
{
    n = std::clamp(n, 0, kMaxPairs);
    const bool dropped = n < count;
    if (dropped) {
        for (int k = count - 1; k >= n; --k)
            pairs[std::size_t(k)].reset();
    } else {
        for (int k = count; k < n; ++k) {
            if (k == 0) {
                pairs[0] = std::make_unique<Boitier>(first);
            } else {
                const Boitier& before = *pairs[std::size_t(k - 1)];
                auto next = std::make_unique<Boitier>(before);
                next->moveCentreTo(before.centre() + step);
                pairs[std::size_t(k)] = std::move(next);
            }
        }
    }
    count = n;
    return dropped;
}

}  // namespace

Boitier* PlancheStd::createFitting(TypeBoitier kind)
{
    std::unique_ptr<Boitier>* slot = kind == TypeBoitier::PiedDeMat ? &piedDeMat
                                     : kind == TypeBoitier::Aileron ? &aileron
                                                                    : nullptr;
    if (!slot)
        return nullptr;
    // A fitting that is there already stays as the shaper placed it (and selected, if it was).
    if (*slot)
        return slot->get();
    Boitier::Description d;
    d.nom = kind == TypeBoitier::PiedDeMat ? "Pied_de_mat" : "Aileron";
    d.position = kind == TypeBoitier::PiedDeMat ? Point3d{130, -1.5, 10} : Point3d{14, -1.5, 3};
    d.longueur = 27;
    d.largeur = 3;
    d.hauteur = 3;
    d.colour = fittingsColour;
    d.reflexion = coefReflexion;
    *slot = std::make_unique<Boitier>(d);
    modified = true;
    return slot->get();
}

void PlancheStd::setFittingSize(TypeBoitier kind, double longueur, double largeur, double hauteur)
{
    const auto resize = [&](Boitier* fitting) {
        if (!fitting)
            return;
        if (fitting->longueur() == longueur && fitting->largeur() == largeur && fitting->hauteur() == hauteur)
            return;
        fitting->setDimensions(longueur, largeur, hauteur);
        modified = true;
    };
    if (kind == TypeBoitier::PiedDeMat || kind == TypeBoitier::Aileron)
        resize(kind == TypeBoitier::PiedDeMat ? piedDeMat.get() : aileron.get());
    const bool front = kind == TypeBoitier::FootstrapsAvant;
    if (front || kind == TypeBoitier::FootstrapsArriere)
        for (int k = 0; k < (front ? frontPairCount : rearPairCount); ++k)
            resize((front ? footstrapsAvant : footstrapsArriere)[std::size_t(k)].get());
}

void PlancheStd::deleteFitting(TypeBoitier kind)
{
    std::unique_ptr<Boitier>* slot = kind == TypeBoitier::PiedDeMat ? &piedDeMat
                                     : kind == TypeBoitier::Aileron ? &aileron
                                                                    : nullptr;
    if (!slot || !*slot)
        return;
    if (selection.fitting == slot->get())
        selection.fitting = nullptr;
    slot->reset();
    modified = true;
}

void PlancheStd::setFrontPairCount(int n)
{
    const double y = std::min(std::max((longueur - 245) * 0.2 + 2, 2.0), 0.85 * largeur);
    const int before = frontPairCount;
    if (setPairCount(footstrapsAvant, frontPairCount, n, firstPair(*this, "Footstrap_avant", {80, y, 10}),
                     kNextFrontPair))
        selection.fitting = nullptr;
    modified |= frontPairCount != before;
}

void PlancheStd::setRearPairCount(int n)
{
    // On a board shorter than 245 cm the corner lies on the other side of the centre plane: the
    // two straps of the pair overlap.
    const double y = (longueur - 245) * 0.1;
    const int before = rearPairCount;
    if (setPairCount(footstrapsArriere, rearPairCount, n, firstPair(*this, "Footstrap_arriere", {25, y, 10}),
                     kNextRearPair))
        selection.fitting = nullptr;
    modified |= rearPairCount != before;
}

namespace {

template <typename Pairs>
std::vector<const Boitier*> pairsInUse(const Pairs& pairs, int count)
{
    std::vector<const Boitier*> inUse;
    for (int i = 0; i < std::min(count, int(pairs.size())) && pairs[std::size_t(i)]; ++i)
        inUse.push_back(pairs[std::size_t(i)].get());
    return inUse;
}

}  // namespace

// Slots in one order: the mast foot, the fin box, the front pairs, then the rear pairs.
int PlancheStd::fittingSlotOf(const Boitier* fitting) const
{
    if (!fitting)
        return -1;
    if (fitting == piedDeMat.get())
        return 0;
    if (fitting == aileron.get())
        return 1;
    for (std::size_t i = 0; i < footstrapsAvant.size(); ++i) {
        if (fitting == footstrapsAvant[i].get())
            return 2 + int(i);
        if (fitting == footstrapsArriere[i].get())
            return 2 + kMaxPairs + int(i);
    }
    return -1;
}

Boitier* PlancheStd::fittingInSlot(int slot)
{
    if (slot < 0 || slot >= 2 + 2 * kMaxPairs)
        return nullptr;
    if (slot < 2)
        return slot == 0 ? piedDeMat.get() : aileron.get();
    const int pair = slot - 2;
    return pair < kMaxPairs ? footstrapsAvant[std::size_t(pair)].get()
                            : footstrapsArriere[std::size_t(pair - kMaxPairs)].get();
}

std::vector<const Boitier*> PlancheStd::getFrontPairs() const
{
    return pairsInUse(footstrapsAvant, frontPairCount);
}

std::vector<const Boitier*> PlancheStd::getRearPairs() const
{
    return pairsInUse(footstrapsArriere, rearPairCount);
}

void PlancheStd::seatFittings()
{
    if (!computed.has(EtatCalcul::IntermediatesBuilt) && sliceCount >= 2)
        buildIntermediates();
    if (piedDeMat)
        seatOnProfile(*piedDeMat, deck, true);
    if (aileron)
        seatOnProfile(*aileron, hull.samples(), false);

    // Each footstrap pair sits on the two sections around its length; it needs two sections at
    // different stations, else it stays where it is.
    const int n = int(intermediates.size());
    if (n < 2)
        return;
    const auto stationOf = [this](int k) {
        const Polygone3d& section = intermediates[std::size_t(k)];
        return section.count() > 0 ? section[0].x : 0.0;
    };
    const auto seatPairs = [&](std::array<std::unique_ptr<Boitier>, kMaxPairs>& pairs, int count) {
        for (int k = 0; k < count; ++k) {
            Boitier& box = *pairs[std::size_t(k)];
            int d = sectionAtOrBeyond(intermediates, box.topX0Y0().x);
            int f = sectionAtOrBeyond(intermediates, box.topX1Y0().x);
            if (d == f) {
                if (f + 1 < n)
                    ++f;
                else
                    --d;
            }
            // Sections may share a station (where the outline bends hard, at its ends); the
            // pitch needs two stations apart, so look further out for one.
            while (f + 1 < n && stationOf(f) == stationOf(d))
                ++f;
            while (d > 0 && stationOf(d) == stationOf(f))
                --d;
            const Polygone3d& a = intermediates[std::size_t(d)];
            const Polygone3d& b = intermediates[std::size_t(f)];
            if (a.count() > 0 && b.count() > 0 && stationOf(d) != stationOf(f))
                box.placeOnSections(a, b);
        }
    };
    seatPairs(footstrapsAvant, frontPairCount);
    seatPairs(footstrapsArriere, rearPairCount);
}

Boitier* PlancheStd::fittingAt(const Camera& view, const Point2d& cursor)
{
    return const_cast<Boitier*>(std::as_const(*this).fittingAt(view, cursor));
}

const Boitier* PlancheStd::fittingAt(const Camera& view, const Point2d& cursor) const
{
    const Point3d p = view.pickOnPlane(cursor);
    for (Boitier* fitting : {piedDeMat.get(), aileron.get()})
        if (fitting && contains(view, *fitting, p))
            return fitting;
    for (int k = 0; k < frontPairCount; ++k)
        if (contains(view, *footstrapsAvant[std::size_t(k)], p))
            return footstrapsAvant[std::size_t(k)].get();
    for (int k = 0; k < rearPairCount; ++k)
        if (contains(view, *footstrapsArriere[std::size_t(k)], p))
            return footstrapsArriere[std::size_t(k)].get();
    return nullptr;
}

bool PlancheStd::moveFitting(Boitier& fitting, const Point3d& centre, const Camera& view)
{
    const Boitier before = fitting;
    fitting.moveCentreTo(centre);
    if (containsAll(view, outline.samples(), fitting)) {
        modified = true;
        return true;
    }
    fitting = before;  // off the board: it stays exactly where it was
    return false;
}

}  // namespace marelune
