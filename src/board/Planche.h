// The board as every view, dialog, printing routine and the document see it: its name and
// shaper, its main dimensions, how finely its surface is computed, its colour, the guide lines
// of the design view and what the shaper has selected. How the surface is built from the curves
// is left to the one concrete board, PlancheStd.
// Lengths are centimetres, volumes cm^3, colours 0x00BBGGRR.
#pragma once

#include "board/ChangeMask.h"
#include "board/Decoration.h"
#include "board/EditCodes.h"
#include "board/DisplayFlags.h"
#include "board/EtatCalcul.h"
#include "board/Repere.h"
#include "geometry/Point2d.h"
#include "geometry/Point3d.h"
#include "platform/DeviceContext.h"
#include "render/DrawingMode.h"

#include <array>
#include <iosfwd>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace marelune {

class Boitier;
class Camera;
class CourbeBezier;
struct Segment3d;
enum class TangentType : int;

// The curve a click in the design view edits, and its control point nearest the click.
struct CurvePick {
    CourbeBezier* curve = nullptr;  // none when the view shows no curve to edit
    int point = -1;                 // 0 <= point < the curve's point count
    double distance = std::numeric_limits<double>::infinity();  // cm from the click to that point
};

class Planche {
public:
    static constexpr int kMaxSlices = 20;
    static constexpr int kMaxReperes = 20;
    static constexpr int kMaxIntermediates = 100;
    static constexpr int kMaxShapeLines = 40;
    static constexpr int kMaxPairs = 6;

    Planche();
    Planche(const Planche&) = delete;
    Planche& operator=(const Planche&) = delete;
    virtual ~Planche();

    // --- state of the board as it stands ---
    bool isLoaded() const { return loaded; }
    int getSliceCount() const { return sliceCount; }
    int getActiveIntermediates() const { return activeIntermediates; }
    int getActiveMeshes() const { return activeMeshes; }
    bool isFineMode() const { return fineMode; }

    // --- the selection of the design editor, as the views show it ---
    int getSelectedPoint() const { return selectedPoint; }
    int getSelectedTangent1() const { return selectedTangent1; }
    int getSelectedTangent2() const { return selectedTangent2; }
    const Boitier* getSelectedFitting() const { return selectedFitting; }
    bool isDecorationSelected() const { return decorationSelected; }
    int getCurrentSlice() const { return currentSlice; }  // 1 .. sliceCount - 2
    int getRepereCount() const { return repereCount; }

    // --- surface parameters; a change keeps only the fitted base curves valid ---
    virtual void setIntermediateSlices(int n) = 0;
    int getIntermediateSlices() const { return intermediateSlices; }
    virtual void setLineCount(int n) = 0;
    int getLineCount() const { return lineCount; }
    virtual void setMeshesPerSlice(int n) = 0;
    int getMeshesPerSlice() const { return meshesPerSlice; }
    virtual void setPrecision(double p) = 0;
    double getPrecision() const { return precision; }

    void setAuteur(const std::string& text) { auteur = text; }
    const std::string& getAuteur() const { return auteur; }
    const std::string& getNom() const { return nom; }

    // --- dimensions (cm) ---
    virtual void setEpaisseur(double v) = 0;
    double getEpaisseur() const { return epaisseur; }
    virtual void setLargeur(double v) = 0;
    double getLargeur() const { return largeur; }
    virtual void setLongueur(double v) = 0;  // moves the slices to the new length
    double getLongueur() const { return longueur; }
    double getVolume() const { return volume; }  // cm^3

    // --- appearance ---
    Colour getCouleur() const { return couleur; }
    virtual void setCouleur(Colour c);
    // Render-surface facet hit by a view ray, or -1; also -1 while the cell mesh is not built
    // (a view showing what needs it brings it up to date first).
    virtual int pickSurface(const Segment3d& ray) const = 0;
    int getCoefReflexion() const { return coefReflexion; }
    virtual void setCoefReflexion(int k);  // 0..40

    // --- reference stations and the measurements there (cm) ---
    virtual void setNoseRefDistance(double d) = 0;  // negative: walked back from the nose
    virtual double getNoseRefDistance() const = 0;
    virtual void setTailRefDistance(double d) = 0;
    virtual double getTailRefDistance() const = 0;
    virtual double noseRefStation() const = 0;  // x, or 0 when the walk along the hull fails
    virtual double tailRefStation() const = 0;
    virtual double tailRefWidth() const = 0;
    virtual double noseRefWidth() const = 0;
    virtual double tailRefRocker() const = 0;
    virtual double noseRefRocker() const = 0;
    virtual double tailRefThickness() const = 0;
    virtual double noseRefThickness() const = 0;

    // --- decoration image ---
    virtual void setDecorationFile(const std::string& name) = 0;
    virtual const Decoration& getDecoration() const = 0;
    virtual Point3d getDecorationPosition() const = 0;
    virtual void setDecorationPosition(const Point3d& p) = 0;
    virtual Point3d decorationCentre() const = 0;
    virtual void moveDecorationCentre(const Point3d& centre, bool apply) = 0;

    // --- file ---
    const std::string& getFilePath() const { return filePath; }
    // The file the board was opened from.
    void setFilePath(const std::string& path) { filePath = path; }
    // The board was just saved as `path`: that is its file now, and it is not modified.
    void savedAs(const std::string& path)
    {
        filePath = path;
        modified = false;
    }
    // The board was just read from a recovery copy of `path`: that is its file, and the board
    // is modified, since what the copy holds has not been saved there yet.
    void recoveredFrom(const std::string& path)
    {
        filePath = path;
        modified = true;
    }

    // --- editing in the design view; cursor in logical units of the view, y up ---
    virtual EditResult dragSelection(const Camera& view, const Point2d& cursor, DisplayFlags flags);
    virtual void rockAboutZeroPoint(double angle);  // radians; nothing for a board without a hull
    virtual CourbeBezier* currentSliceCurve() = 0;
    virtual CourbeBezier* nextSlice();
    // The inner slice before the current one; after the first inner slice, the last.
    CourbeBezier* previousSlice();
    // Makes inner slice `i` the current one; any number outside 1 .. sliceCount - 2 changes nothing.
    CourbeBezier* selectSlice(int i);
    bool isModified() const { return modified; }

    // --- derived data ---
    virtual void recompute(Recompute level) = 0;
    virtual void changed(ChangeMask mask) = 0;
    // Size (projected x and y differences, cm of the view plane) of the board's drawing through a
    // view, and its corners. For the full-scale slice (mode 16) only the section at sectionStation
    // (cm; half the length when negative) counts.
    virtual Point2d viewExtentBox(const Camera& view, DrawingMode mode) = 0;
    virtual Point2d viewExtent(const Camera& view, Point2d& min, Point2d& max, DrawingMode mode,
                               double sectionStation = -1) = 0;
    virtual Point3d dimensionsBox() const = 0;  // (longueur, largeur, scoop), for the camera presets

    virtual HitCode hitTest(const Camera& view, const Point2d& cursor, DisplayFlags flags) const;

    // --- slices and guides ---
    virtual bool addSlice(double x) = 0;  // x strictly between the first and the last station
    virtual void deleteCurrentSlice() = 0;
    virtual void setRepere(int i, const Repere& r);
    virtual const Repere& getRepere(int i) const;
    virtual int getSelectedRepere() const;
    virtual bool addRepere(const Repere& r);  // false when 20 guides exist
    virtual void deleteRepere(int i);

    virtual Boitier* fittingAt(const Camera& view, const Point2d& cursor) = 0;
    virtual bool isOnSurface(const Camera& view, const Point2d& cursor) const = 0;

    // Brings up to date the derived data that drawing `mode` shows; a caller runs it when the
    // board or its choice of picture changed, before it draws the board (BoardDrawing), which
    // reads the board as it stands and changes nothing.
    virtual void ensure(DrawingMode mode) = 0;
    // Whether everything drawing `mode` shows is up to date, so that ensure would build nothing.
    virtual bool isReadyFor(DrawingMode mode) const = 0;
    // Makes the curve of the component shown current and finds its control point nearest the
    // cursor.
    virtual CurvePick selectCurve(const Camera& view, const Point2d& cursor, DisplayFlags flags) = 0;

    // --- picking in the design view; cursor in logical units of the view, y up ---
    // Something lies under the cursor when it is nearer than 10 logical units of the view, at any
    // zoom: 10 / scale cm on the view's reference plane.
    static double pickTolerance(const Camera& view);
    // Selects the decoration, a fitting, a control point, a handle of the selected point or a guide
    // under the cursor, and says which it picked. `redraw` tells whether the picture has to be
    // drawn again.
    EditResult selectAt(const Camera& view, const Point2d& cursor, DisplayFlags flags, bool& redraw);
    void clearSelection();  // no point, handle, fitting, guide or decoration selected
    const CourbeBezier* getSelectedCurve() const { return selectedCurve; }  // the curve being edited
    // Logical position of the selected handle, control point, guide or decoration centre (the
    // origin when none); of the selected fitting's centre.
    Point2d selectedPosition(const Camera& view) const;
    Point2d selectedFittingPosition(const Camera& view) const;

    // --- control-point edits of selectedCurve, each marking the board modified ---
    // i: 0 <= i < point count; positions in cm. An index outside the curve changes nothing.
    void movePoint(int i, const Point3d& p);
    void moveTangent1(int i, const Point3d& h);
    void moveTangent2(int i, const Point3d& h);
    void setPointType(int i, TangentType type);
    // Inserts a Continuous point at the cursor into the component's curve and selects it; returns
    // its index, or -1 when there is no curve to insert into.
    int insertPointAt(const Camera& view, const Point2d& cursor, DisplayFlags flags);
    // Removes the selected control point; false when refused (an end point, or a curve of two).
    bool deleteSelectedPoint();
    // The Composant bit of the component a curve of the board belongs to, 0 for none.
    virtual int componentOf(const CourbeBezier* curve) const;

protected:
    // --- identity, surface parameters, dimensions, appearance ---
    std::string nom;
    std::string auteur;
    int sliceCount = 0;           // slices in use, 0..20
    int lineCount = 0;            // shape lines to compute, setting 2..38
    int activeIntermediates = 0;  // intermediate sections actually built, at most 100
    int intermediateSlices = 0;   // requested, setting 5..98
    bool fineMode = false;        // the threefold mesh for high-quality rendering is in use
    int activeMeshes = 0;         // meshes actually used per section
    int meshesPerSlice = 0;       // requested, setting 2..78
    double precision = 0;         // curve sampling accuracy, setting 1..20
    double longueur = 0;          // cm
    double largeur = 0;           // cm
    double epaisseur = 0;         // cm
    double volume = 0;            // cm^3
    Colour couleur = 0xff;
    int coefReflexion = 8;        // 0..40
    std::string filePath;         // last saved or opened file; its folder holds relative decoration files
    bool loaded = false;
    bool modified = false;

    // --- selection state of the design editor ---
    CourbeBezier* selectedCurve = nullptr;  // owned by the board
    int selectedPoint = -1;
    int selectedTangent1 = -1;
    int selectedTangent2 = -1;
    int currentSlice = 1;                 // kept within 1 .. sliceCount - 2 by the slice operations
    Boitier* selectedFitting = nullptr;  // owned by the board
    bool decorationSelected = false;

    // --- guide lines: slots 0 .. repereCount - 1 are in use ---
    std::array<Repere, kMaxReperes> reperes{};
    int repereCount = 0;
    int selectedRepere = -1;

private:
    void deselectGuide();  // no guide selected
    // Before an edit of control point i of selectedCurve: marks the board modified. False, and
    // nothing to do, when the curve has no point i.
    bool editablePoint(int i);
    // Whether guide i lies under the cursor: the cursor its style calls for, or NothingUnderCursor.
    HitCode guideHitCode(const Camera& view, const Point2d& cursor, int i, DisplayFlags flags) const;
};

}  // namespace marelune
