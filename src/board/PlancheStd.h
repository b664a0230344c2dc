// The board: its name and shaper, the curves the shaper draws (hull, thickness profile, half
// outline and up to twenty slices), the fittings, the decoration and the guide lines, what the
// shaper has selected in the design view, and everything derived from the curves, from the
// intermediate sections and the rail-edge line to the mesh strips, the core sections, the hot-wire
// cuts and the numbers a shaper judges a board by (volume, rocker, widths and thicknesses one foot
// from each end). Every view, dialog, printing routine and the document work on this one class;
// its state changes only through its operations, and each operation that changes what is saved
// marks the board modified.
// Derived data is rebuilt lazily; `computed` holds the parts that are up to date.
// Lengths are centimetres in board space (x tail to nose, y across, z up), volumes cm^3, colours
// 0x00BBGGRR.
#pragma once

#include "board/BoardLimits.h"
#include "board/CellMesh.h"
#include "board/ChangeMask.h"
#include "board/Decoration.h"
#include "board/DisplayFlags.h"
#include "board/EditCodes.h"
#include "board/EditorSelection.h"
#include "board/EtatCalcul.h"
#include "board/HotWireCuts.h"
#include "board/Repere.h"
#include "board/TypeBoitier.h"
#include "geometry/CourbeBezier.h"
#include "geometry/Point2d.h"
#include "geometry/Point3d.h"
#include "geometry/Polygone3d.h"
#include "platform/DeviceContext.h"
#include "render/CDib.h"
#include "render/DrawingMode.h"

#include <array>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace marelune {

class Boitier;
struct BoardContents;
class Camera;
class Facettes;
class ImageDecoder;
class Progress;
struct SectionInterpolator;
struct Segment3d;

// The curve a click in the design view edits, and its control point nearest the click.
struct CurvePick {
    CourbeBezier* curve = nullptr;  // none when the view shows no curve to edit
    int point = -1;                 // 0 <= point < the curve's point count
    double distance = std::numeric_limits<double>::infinity();  // cm from the click to that point
};

class PlancheStd final {
public:
    // The reference stations lie one foot from the ends in feet and inches, 30 cm otherwise.
    explicit PlancheStd(bool feetAndInches = false);
    PlancheStd(const PlancheStd&) = delete;
    PlancheStd& operator=(const PlancheStd&) = delete;
    ~PlancheStd();

    // --- state of the board as it stands ---
    bool isLoaded() const { return loaded; }
    bool isModified() const { return modified; }
    int getSliceCount() const { return sliceCount; }
    int getActiveIntermediates() const { return activeIntermediates; }
    int getActiveMeshes() const { return activeMeshes; }
    bool isFineMode() const { return fineMode; }

    // --- the selection of the design editor, as the views show it ---
    const CourbeBezier* getSelectedCurve() const { return selection.curve; }  // the curve being edited
    int getSelectedPoint() const { return selection.point; }
    int getSelectedTangent1() const { return selection.tangent1; }
    int getSelectedTangent2() const { return selection.tangent2; }
    const Boitier* getSelectedFitting() const { return selection.fitting; }
    bool isDecorationSelected() const { return selection.decoration; }
    int getCurrentSlice() const { return selection.currentSlice; }  // 1 .. sliceCount - 2

    // --- what the board holds, read-only: it changes through the operations below ---
    const CourbeBezier& getHull() const { return hull; }
    const CourbeBezier& getThicknessProfile() const { return thickness; }
    const CourbeBezier& getThicknessScaled() const { return thicknessScaled; }
    const Polygone3d& getDeck() const { return deck; }
    const Polygone3d& getProjectedOutline() const { return projectedOutline; }
    const CourbeBezier& getOutline() const { return outline; }
    const std::array<CourbeBezier, kMaxSlices>& getSlices() const { return slices; }
    const std::array<int, kMaxSlices>& getCarre() const { return carre; }
    const Polygone3d& getRailEdge() const { return railEdge; }
    const std::vector<Polygone3d>& getCoreSections() const { return coreSections; }
    const Polygone3d& getCoreRailEdge() const { return coreRailEdge; }
    const std::vector<Polygone3d>& getIntermediates() const { return intermediates; }
    const std::array<double, kMaxIntermediates>& getVolumeDistribution() const { return volumeDistribution; }
    const std::vector<Polygone3d>& getShapeLines() const { return shapeLines; }
    const std::vector<std::unique_ptr<Facettes>>& getMeshStrips() const { return meshStrips; }
    const HotWireCuts& getCuts() const { return wireCuts; }
    const CDib& getDecorationImage() const { return decorationImage; }
    const Boitier* getPiedDeMat() const { return piedDeMat.get(); }
    const Boitier* getAileron() const { return aileron.get(); }
    // The footstrap pairs of the front or rear set in use, in order; an empty slot ends them.
    std::vector<const Boitier*> getFrontPairs() const;
    std::vector<const Boitier*> getRearPairs() const;
    int getFrontPairCount() const { return frontPairCount; }
    int getRearPairCount() const { return rearPairCount; }

    // --- surface parameters; a change keeps only the fitted base curves valid ---
    void setIntermediateSlices(int n);
    int getIntermediateSlices() const { return intermediateSlices; }
    void setLineCount(int n);
    int getLineCount() const { return lineCount; }
    void setMeshesPerSlice(int n);
    int getMeshesPerSlice() const { return meshesPerSlice; }
    void setPrecision(double p);
    double getPrecision() const { return precision; }

    // --- identity ---
    const std::string& getAuteur() const { return auteur; }
    const std::string& getNom() const { return nom; }
    void changeAuteur(const std::string& text);
    void changeNom(const std::string& text);

    // --- dimensions (cm) ---
    void setEpaisseur(double v);
    double getEpaisseur() const { return epaisseur; }
    void setLargeur(double v);
    double getLargeur() const { return largeur; }
    void setLongueur(double v);  // moves the slices to the new length
    double getLongueur() const { return longueur; }
    double getVolume() const { return volume; }  // cm^3
    Point3d dimensionsBox() const { return {longueur, largeur, scoop}; }  // for the camera presets

    // --- appearance ---
    Colour getCouleur() const { return couleur; }
    void setCouleur(Colour c);
    int getCoefReflexion() const { return coefReflexion; }
    void setCoefReflexion(int k);  // 0..40
    // Render-surface facet hit by a view ray, or -1; also -1 while the cell mesh is not built
    // (a view showing what needs it brings it up to date first).
    int pickSurface(const Segment3d& ray) const;

    // --- reference stations and the measurements there (cm) ---
    void setNoseRefDistance(double d);  // negative: walked back from the nose
    double getNoseRefDistance() const { return noseRefDistance; }
    void setTailRefDistance(double d);
    double getTailRefDistance() const { return tailRefDistance; }
    double noseRefStation() const;  // x, or 0 when the walk along the hull fails
    double tailRefStation() const;
    double tailRefWidth() const { return widthAtTailRef; }
    double noseRefWidth() const { return widthAtNoseRef; }
    double tailRefRocker() const { return rockerAtTailRef; }
    double noseRefRocker() const { return rockerAtNoseRef; }
    double tailRefThickness() const { return thicknessAtTailRef; }
    double noseRefThickness() const { return thicknessAtNoseRef; }

    // --- decoration image ---
    void setDecorationFile(const std::string& name);
    const Decoration& getDecoration() const { return decoration; }
    Point3d getDecorationPosition() const { return decorationPosition; }
    void setDecorationPosition(const Point3d& p);
    // The decoration's real size on the board (cm along x, cm across) and its see-through
    // colour (0x00BBGGRR, -1 for none).
    void setDecorationSize(double length, double width);
    void setDecorationTransparentColour(long colour);
    Point3d decorationCentre() const;
    void moveDecorationCentre(const Point3d& centre, bool apply);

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

    // --- slices ---
    CourbeBezier* currentSliceCurve();
    const CourbeBezier* currentSliceCurve() const;
    // The inner slice after the current one; after the last inner slice, the first.
    CourbeBezier* nextSlice();
    // The inner slice before the current one; after the first inner slice, the last.
    CourbeBezier* previousSlice();
    // Makes inner slice `i` the current one; any number outside 1 .. sliceCount - 2 changes nothing.
    CourbeBezier* selectSlice(int i);
    bool addSlice(double x);  // x strictly between the first and the last station
    void deleteCurrentSlice();

    // --- guide lines of the design view ---
    int getRepereCount() const { return repereCount; }
    void setRepere(int i, const Repere& r);
    const Repere& getRepere(int i) const;
    int getSelectedRepere() const { return selection.repere; }
    bool addRepere(const Repere& r);  // false when 20 guides exist
    void deleteRepere(int i);

    // --- derived data ---
    void recompute(Recompute level);
    void changed(ChangeMask mask);
    // Brings up to date the derived data that drawing `mode` shows; a caller runs it when the
    // board or its choice of picture changed, before it draws the board (BoardDrawing), which
    // reads the board as it stands and changes nothing.
    void ensure(DrawingMode mode);
    // Whether everything drawing `mode` shows is up to date, so that ensure would build nothing.
    bool isReadyFor(DrawingMode mode) const;
    // Size (projected x and y differences, cm of the view plane) of the board's drawing through a
    // view, and its corners. For the full-scale slice (mode 16) only the section at sectionStation
    // (cm; half the length when negative) counts.
    Point2d viewExtentBox(const Camera& view, DrawingMode mode);
    Point2d viewExtent(const Camera& view, Point2d& min, Point2d& max, DrawingMode mode,
                       double sectionStation = -1);
    // viewExtent over the data as it stands, for drawing code.
    Point2d drawnExtent(const Camera& view, Point2d& min, Point2d& max, DrawingMode mode,
                        double sectionStation = -1) const;

    // --- picking in the design view; cursor in logical units of the view, y up ---
    // Something lies under the cursor when it is nearer than 10 logical units of the view, at any
    // zoom: 10 / scale cm on the view's reference plane.
    static double pickTolerance(const Camera& view);
    // Selects the decoration, a fitting, a control point, a handle of the selected point or a guide
    // under the cursor, and says which it picked. `redraw` tells whether the picture has to be
    // drawn again.
    EditResult selectAt(const Camera& view, const Point2d& cursor, DisplayFlags flags, bool& redraw);
    void clearSelection();  // no point, handle, fitting, guide or decoration selected
    // What lies under the cursor, for the cursor shape; selects nothing.
    HitCode hitTest(const Camera& view, const Point2d& cursor, DisplayFlags flags) const;
    // Makes the curve of the component shown current and finds its control point nearest the
    // cursor.
    CurvePick selectCurve(const Camera& view, const Point2d& cursor, DisplayFlags flags);
    Boitier* fittingAt(const Camera& view, const Point2d& cursor);
    const Boitier* fittingAt(const Camera& view, const Point2d& cursor) const;
    bool isOnSurface(const Camera& view, const Point2d& cursor) const;
    // Logical position of the selected handle, control point, guide or decoration centre (the
    // origin when none); of the selected fitting's centre.
    Point2d selectedPosition(const Camera& view) const;
    Point2d selectedFittingPosition(const Camera& view) const;
    // The component a curve of the board belongs to; None for a curve that is not the board's.
    Composant componentOf(const CourbeBezier* curve) const;

    // --- editing in the design view, each edit marking the board modified ---
    // Moves what is selected (a fitting, the decoration, a handle, a point or a guide) to the
    // cursor.
    EditResult dragSelection(const Camera& view, const Point2d& cursor, DisplayFlags flags);
    // Control-point edits of the selected curve. i: 0 <= i < point count; positions in cm. An
    // index outside the curve changes nothing.
    void movePoint(int i, const Point3d& p);
    void moveTangent1(int i, const Point3d& h);
    void moveTangent2(int i, const Point3d& h);
    void setPointType(int i, TangentType type);
    // Inserts a Continuous point at the cursor into the component's curve and selects it; returns
    // its index, or -1 when there is no curve to insert into.
    int insertPointAt(const Camera& view, const Point2d& cursor, DisplayFlags flags);
    // Removes the selected control point; false when refused (an end point, or a curve of two).
    bool deleteSelectedPoint();
    void rockAboutZeroPoint(double angle);  // radians; nothing for a board without a hull

    // --- contents, as files and commands give them ---
    // Replaces everything the board holds by the contents a file gave: the curves are built from
    // their control data, the selection goes, nothing derived is computed, and the board is
    // loaded and not modified.
    void takeContents(const BoardContents& contents);
    // The same, for a board read from another format: not saved in its own yet, so modified.
    void importContents(const BoardContents& contents);
    // The same board, its contents replaced by what its own file text gives back (after an edit,
    // or when an edit is undone): nothing derived is computed, and the selection, the file path and
    // the modified mark stay (a selection that no longer exists is dropped).
    void reloadContents(const BoardContents& contents);
    // The same board given other contents by a command (a scale, an undo, a redo): as
    // reloadContents, and the board is modified.
    void replaceContents(const BoardContents& contents);
    // What a file holds of the board as it stands: the curves' control data, the settings, the
    // fittings, decoration and guides; nothing derived.
    BoardContents contents() const;
    // The parts of the derived data that are up to date.
    BuiltParts builtState() const { return computed; }
    // The design view edits the curve of `component` (for the slices the current slice): it
    // becomes the selected curve, the one the editing operations and dialogs work on.
    void editComponent(Composant component);
    // Moves the current slice along the board to station x (cm). A slice stays strictly between
    // its two neighbours, so that the sections between them keep a length to blend over; outside
    // that range it throws UserError "The value must be between ..." and nothing moves.
    void moveCurrentSlice(double x);
    void setRocker(double v);
    double getRocker() const { return rocker; }
    void setScoop(double v);
    double getScoop() const { return scoop; }
    // The station (cm from the tail) where the summary reads the hull height.
    static constexpr double kHullHeightStation = 150;
    double hullHeightAt150() const { return heightAt150; }
    void setSandwich(double v);
    double getSandwich() const { return sandwich; }
    double maxWidthStation() const { return maxWidthX; }
    double maxThicknessStation() const { return maxThicknessX; }
    double zeroPointStation() const { return zeroPointX; }
    Colour getFittingsColour() const { return fittingsColour; }
    void setFittingsColour(Colour c);
    int getFittingsCoef() const { return fittingsCoef; }
    void setFittingsCoef(int k);  // 0..40, the highlight of every fitting in use
    Boitier* createFitting(TypeBoitier kind);  // none for the pair kinds
    // Gives the fitting of `kind`, or every strap of a footstrap set, these
    // dimensions (cm); nothing when the board has none of that kind.
    void setFittingSize(TypeBoitier kind, double longueur, double largeur, double hauteur);
    void deleteFitting(TypeBoitier kind);

    // Whether the two reference stations lie on the board: the hull is at least as long as the
    // two reference distances together.
    bool referenceStationsFit() const;

    // --- the surface ---
    Polygone3d interpolateSection(double x, bool flat) const;  // at station x; flat: bottom at z = 0
    Point3d railEdgeAt(double x) const;
    // Rebuilds the sections, the shape lines and the mesh strips at the normal or the fine level;
    // everything built on them is built again when next asked for.
    void setMeshLevel(bool fine);
    const Polygone3d* widestSection() const;  // among the sections built; none when none is

    // --- fittings ---
    // Whether the board carries any fitting: a mast foot, a fin box or a footstrap pair.
    bool hasFittings() const { return piedDeMat || aileron || frontPairCount > 0 || rearPairCount > 0; }
    // Calls f(const Boitier&) for the mast foot, the fin box and each footstrap pair in use.
    template <class F>
    void forEachFitting(F f) const
    {
        if (piedDeMat)
            f(*piedDeMat);
        if (aileron)
            f(*aileron);
        for (const Boitier* pair : getFrontPairs())
            f(*pair);
        for (const Boitier* pair : getRearPairs())
            f(*pair);
    }
    void setFrontPairCount(int n);  // 0..6
    void setRearPairCount(int n);   // 0..6
    // Drags a fitting by its centre to `centre` (cm, the point picked in the design view); a
    // move that would take it outside the outline, seen through the view, is undone: false.
    bool moveFitting(Boitier& fitting, const Point3d& centre, const Camera& view);

    // --- what the 3D pictures are drawn from ---
    // Brings up to date what drawing `mode` shows, as ensure(mode) does; the long builds of the
    // 3D pictures report to `progress`, and Stop leaves them partial (and marked built).
    void ensure(DrawingMode mode, Progress& progress);
    const CellMesh& cellMesh() const { return mesh_; }
    // The shape-line solid of one set of cuts (drawing modes 7 and 8), as last built.
    const Facettes* shapeSolid(CutSet set) const;

    // --- decoration image ---
    // Reads the decoration's file through `decoder`; a relative name is taken from the board
    // file's folder. Raises a UserError with message 1582 (no such file) or 1583 (not usable);
    // the board then has no image, and keeps its decoration record all the same.
    void loadDecoration(const ImageDecoder& decoder);
    // The image of the file at `path` read through `decoder`, as loadDecoration accepts it;
    // raises the same messages. For checking an image before it is chosen.
    static CDib readDecorationImage(const ImageDecoder& decoder, const std::string& path);
    bool decorationLoaded() const { return !decorationImage.empty(); }
    // Where an image of pixelWidth x pixelHeight first goes on the deck: with its own
    // proportions, centred on the axis at the widest station, as large as the outline holds
    // with a margin to spare. A zero size for an image without pixels or a board without outline.
    DecorationPlacement decorationOnDeck(int pixelWidth, int pixelHeight) const;
    // The image's colour at (u, v) cm from its origin: -1 outside it, -2 see-through.
    long decorationColourAt(double u, double v) const;
    // Where the decoration's file is looked for: its name, or for a relative name the board
    // file's folder joined to it.
    std::string decorationPath() const;
    // Before the board is saved as `newBoardPath` in another folder: rewrites a relative image
    // name so that it still finds the same file from there. Returns the name it had.
    std::string keepDecorationFoundFrom(const std::string& newBoardPath);

private:
    // Tests set up boards piece by piece, derived data and its bits included.
    friend struct BoardTestAccess;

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

    EditorSelection selection;

    // --- guide lines: slots 0 .. repereCount - 1 are in use ---
    std::array<Repere, kMaxReperes> reperes{};
    int repereCount = 0;

    void deselectGuide();  // no guide selected
    // Before an edit of control point i of the selected curve: marks the board modified. False,
    // and nothing to do, when the curve has no point i.
    bool editablePoint(int i);
    // Whether guide i lies under the cursor: the cursor its style calls for, or NothingUnderCursor.
    HitCode guideHitCode(const Camera& view, const Point2d& cursor, int i, DisplayFlags flags) const;

    // The mast foot, the fin box and the footstrap pairs in use.
    std::vector<Boitier*> fittingsInUse();

    // --- the steps that build derived data, each bringing what it needs up first; callers
    // outside the board go through ensure, recompute and setMeshLevel ---
    void fitBaseCurves();
    void buildDeck();
    void thicknessFromScaled();
    void projectOutline();
    void conformSlices();
    void dimensionsFromCurves();
    void buildIntermediates();
    void buildShapeLines();
    void buildMeshStrips();
    void buildCoreSections();
    void measureEnds();
    void measureStations();
    void seatFittings();
    // The 3D part of ensure: the strips at the normal resolution for the fast solid, the cell
    // mesh for the smoothed and decorated solids, a shape-line solid.
    void ensureSolid(DrawingMode mode, Progress& progress);
    void buildMesh(Progress& progress);
    // Built at the normal mesh level.
    void buildShapeSolid(CutSet set);
    void buildBevelCuts();
    void buildAngleCuts();

    // --- defining curves ---
    CourbeBezier hull;             // bottom seen from the side, plane XZ
    CourbeBezier thickness;        // plane XZ; x a fraction 0..1 of the hull length, z the thickness
    CourbeBezier thicknessScaled;  // the thickness profile with x in cm, 0 .. hull length
    Polygone3d deck;               // the hull raised by the thickness
    Polygone3d projectedOutline;   // outline samples at projected x; z the height of the widest point
    CourbeBezier outline;          // half outline, developed (x along the hull), closed, mirrored
    std::array<CourbeBezier, kMaxSlices> slices;  // 0 .. sliceCount - 1, by increasing station
    std::array<int, kMaxSlices> carre{};          // per slice, the control point at the rail edge
    std::array<int, kMaxSlices> carreSample{};    // per slice, that point's index among the samples

    // --- derived geometry ---
    Polygone3d railEdge;                        // one point per intermediate section
    std::vector<Polygone3d> coreSections;       // the sections without the sandwich skin
    Polygone3d coreRailEdge;                    // one point per core section
    std::vector<Polygone3d> intermediates;      // activeIntermediates sections
    double sandwich = 0;                        // skin thickness, cm
    Colour fittingsColour = 0xc0c0c0;
    int fittingsCoef = 8;                       // 0..40
    std::array<double, kMaxIntermediates> volumeDistribution{};  // per interval, 1/cm
    std::vector<Polygone3d> shapeLines;         // lineCount + 1 lines, one point per section
    std::vector<std::unique_ptr<Facettes>> meshStrips;  // one strip per interval between sections

    HotWireCuts wireCuts;

    Decoration decoration;
    Point3d decorationPosition;
    CDib decorationImage;  // empty unless the decoration's file was loaded and accepted

    double noseRefDistance = -30;  // walked back from the nose end of the hull
    double tailRefDistance = 30;   // walked from the tail end

    // --- measurements (cm) ---
    double widthAtTailRef = 0;
    double widthAtNoseRef = 0;
    double rockerAtTailRef = 0;
    double rockerAtNoseRef = 0;
    double thicknessAtTailRef = 0;
    double thicknessAtNoseRef = 0;
    double heightAt150 = 0;
    double zeroPointX = 0;
    double maxWidthX = 0;
    double maxThicknessX = 0;
    double scoop = 0;   // nose rocker: height of the hull's nose end
    double rocker = 0;  // tail rocker: height of the hull's tail end

    // --- fittings ---
    std::unique_ptr<Boitier> piedDeMat;
    std::unique_ptr<Boitier> aileron;
    std::array<std::unique_ptr<Boitier>, kMaxPairs> footstrapsAvant;
    std::array<std::unique_ptr<Boitier>, kMaxPairs> footstrapsArriere;
    int frontPairCount = 0;
    int rearPairCount = 0;


    BuiltParts computed;
    CellMesh mesh_;
    std::array<std::unique_ptr<Facettes>, 2> shapeSolids_;

    // What takeContents and reloadContents share: the curves, settings, fittings, decoration and
    // guides of `contents`, with nothing derived computed.
    void assignContents(const BoardContents& contents);
    // The current slice among the inner slices, a selected curve, point and guide that exist.
    void keepSelectionInBoard();
    // A fitting's place among the mast foot, the fin box and the pair slots (-1 for none), and
    // the fitting in a place (none when empty).
    int fittingSlotOf(const Boitier* fitting) const;
    Boitier* fittingInSlot(int slot);
    // The sections and rail-edge points between the slices, over the board as it stands.
    SectionInterpolator interpolator() const;
    void setActiveCounts();
    void keepOnlyFittedCurves();
    // The slice under a picked point p (cm) of a view of the slices, made the current slice.
    CourbeBezier* sliceUnderCursor(const Camera& view, const Point3d& p);
    double station(int i) const;                  // x of slice i (cm)
    // The section the board has at station x (cm), between slices upper - 1 and upper, as a
    // slice, and the index of its control point at the rail edge.
    CourbeBezier sectionAsSlice(double x, int upper, int& railPoint) const;
    int sliceIndexOf(const CourbeBezier* curve) const;  // -1 when not a slice slot
};

}  // namespace marelune
