// The board interface's own data: construction defaults and the appearance setters that every
// board shares.
#include "board/Planche.h"

namespace marelune {

Planche::Planche() = default;

Planche::~Planche() = default;

void Planche::setCouleur(Colour c)
{
    couleur = c;
}

void Planche::setCoefReflexion(int k)
{
    coefReflexion = k;
}

void Planche::rockAboutZeroPoint(double)
{
}

}  // namespace marelune
