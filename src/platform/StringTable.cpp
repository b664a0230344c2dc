// The string table: every numbered text the program shows, its translation, and the filling of
// their places.
#include "platform/StringTable.h"

#include <map>

namespace marelune {

namespace {

// Builds the numbered texts once, on the first call, and hands out the same map from then on. C++
// runs the initialisation of a function-local static exactly once, even with several threads
// calling at the same time. Because std::map keeps its keys sorted, any walk over the table visits
// the ids in ascending order. Each entry is a std::string_view into a string literal, and literals
// live for the whole program, so no view ever dangles.
const std::map<int, std::string_view>& table()
{
    // Keys are Str ids, plus bare numbers for the tips. When a std::map is built from an
    // initializer list and two entries share a key, only the first one is kept and the later ones
    // are dropped without any error. So if two Str names ever had the same value, the text listed
    // lower down would never be shown. Some texts hold printf-style places (%s, %d, %5.1f) and
    // others hold numbered places (%1, %2). Both kinds are filled by formatString below, by order
    // of appearance and not by their number.
    static const std::map<int, std::string_view> texts = {
        {Str::FileIncompatible, "File %s is not a board file Marelune can read"},
        {Str::FileMissing, "File %s missing or protected"},
        {Str::FileLineInvalid, "File %s : line %d not valid"},
        {Str::DecorationNotFound, "Image file of decoration not found : %s"},
        {Str::FeetInchesFormatError, "Format error (style : ff'ii.dd\")"},
        {Str::NumberFormatError, "Format error (style : 123.45)"},
        {Str::ValueOutOfRange, "The value must be between %s and %s"},
        {2001, "To create a new board, you just have to modify an existing board and save it with another name. You will find a lot of sample boards in the Marelune directory."},
        {2002, "In design mode, you can use the cursor keys to move the selected points by steps of one mm, or 0.5 mm with the Ctrl key."},
        {2003, "In 3d view mode, if you have difficulty in turning the board, use the predefined views in the menu View."},
        {2004, "In design mode, you can define an angular point with the context pop-up menu (right button of the mouse), choosing option \"Modify point\"."},
        {2005, "In design mode of the hull (the bottom of the board), you can rock the side view from back to front in order to set the zero point (the lowest point of the board) and to visualize the dimensions of the foam blank needed."},
        {2006, "In Plan Mode, you can modify the style and the size of the font with the menu Display/Font..."},
        {2007, "To display all the marks in feet and inches or mm see menu Display/Measure unit."},
        {2008, "In Design mode, the red line shows the curvature of the drawing. It must be as smooth as possible for outline and hull."},
        {2009, "In design mode of the outline, you work on a developed view, i.e. as if the board was flat. This gives you a better mastery of the outline and rocker interaction."},
        {2010, "You can improve the quality of the 3d view by increasing the number of slices and the number of meshes per slice in the tab \"Parameters\" of the option Board/Properties."},
        {2011, "You can speed up the display in 3d view by decreasing the number of slices and meshes in the tab \"Parameters\" of the menu Board/Properties."},
        {2012, "In Design mode, you cannot modify directly the width and height of slices because they are defined by the outline and thickness at the position of the slice."},
        {2013, "You can define directly the position of a point by its coordinates by clicking with the right button of the mouse when the point is selected."},
        {2014, "In design mode, Ctrl+Z or the Undo button of the toolbar undoes your last edit."},
        {2015, "To make a horizontal or vertical tangent, click on the point with the left button, choose Modify then click on the button -- or |."},
        {2016, "The decoration follows the mesh of the board: raise the number of slices and of meshes per slice in the tab \"Parameters\" of Board/Properties to see it sharper in the 3d view."},
        {2017, "If you check the box \"Real time recomputing\" in the tab \"Parameters\" of the \"Properties\" dialog box, Marelune recomputes the cartouche at each move of points in design mode and the form which appears in rotation mode is the 3d wire view."},
        {2018, "In 3d view mode, you can pass to the next view with the Tab key."},
        {2019, "In Design mode you can go to the next slice with the Tab key."},
        {2020, "You have read all the tips. Uncheck the box below if you don't want to read them again."},
        {Str::IntegerOutOfRange, "Enter a whole number between %1 and %2."},
        {Str::NumberOutOfRange, "Enter a number between %1 and %2."},
        {Str::DecorationProcessing, "Decoration processing..."},
        {Str::DecorationUnsupported,
         "Image file of decoration not supported : %s\nThe image must be a BMP (256 colors or true color), PNG or "
         "JPEG file."},
        {Str::PhongSmoothing, "Phong smoothing in progress..."},
        {Str::ImagePreparation, "Image preparation in progress..."},
        {Str::AntiAliasing, "Anti-aliasing in progress..."},
        {Str::ComputingMeshes, "Computing meshes..."},
        {Str::SheetGeneralPlan, "General plan"},
        {Str::SheetShapePlansCheck, "Shape plans check"},
        {Str::SheetMarksOutline, "Marks of the outline and the side view"},
        {Str::SheetMarksSlices, "Marks of the slices"},
        {Str::SheetMarksShapeLines, "Marks of the shape lines"},
        {Str::SheetBoardChart, "Board chart"},
        {Str::SheetVolume, "Volume distribution"},
        {Str::SliceAt, "Slice x = %s"},
        {Str::ShaperLine, "Shaper : %s"},
        {Str::LengthWidthLine, "Length : %s Width  : %s "},
        {Str::VolumeLine, "Volume : %5.1f l"},
        {Str::MaxWidthLine, "Max. width: %s"},
        {Str::VolumeAxisPer10cm, "Volume per 10 cm (l)"},
        {Str::VolumeAxisPerFoot, "Volume per foot (l)"},
        {Str::ChartWidthsLine, "Width : rear=%s   front= %s "},
        {Str::ChartThicknessLine, "Thickness: %s"},
        {Str::ChartRockerLine, "Rocker : nose=%s   tail= %s "},
        {Str::ChartVolumeLine, "Volume   : %5.1f l "},
        {Str::FittingMastFoot, "Mast foot position"},
        {Str::FittingFromTail, "Distance from the tail : %s"},
        {Str::FittingFin, "Fin position"},
        {Str::FittingFromAxis, "Distance from the axis : %s"},
        {Str::FittingBackStrap, "Position of the back footstrap # %d "},
        {Str::FittingFrontStrap, "Position of the front footstrap # %d"},
        {Str::FittingDimensions, "Width : %s Length: %s Height : %s"},
        {Str::ColXCoord, "X coord."},
        {Str::ColXDeveloped, "   X-developed"},
        {Str::ColHull, "    Hull    "},
        {Str::ColDeck, "    Deck   "},
        {Str::ColRailsY, "   Rails (y) "},
        {Str::ColRailsZ, " Rails(z) "},
        {Str::ShapeLinesHelp1, "To know the meaning of the columns, see screen Plan/Shape plans and the on line Help"},
        {Str::ShapeLinesHelp2, "Coordinate origin (with respect to the foam blank, after hot wire cutting) :"},
        {Str::ShapeLinesHelp3, "S1Y, A1Y, A1y, A2y  : middle ; S1Z , S2Z, A1z, A2z: bottom edge ; S2Y : top edge"},
        {Str::FullScaleProfile, "Profile view - Scale 1"},
        {Str::FullScaleProjected, "Projected Outline - Scale 1"},
        {Str::FullScaleDeveloped, "Developed Outline - Scale 1 (x- marks are developed measures)"},
        {Str::PrintCannotStart, "The printing could not be started."},
        {Str::ProductTitle, "Marelune Designer"},
        {Str::VersionText, " " MARELUNE_VERSION},
        {Str::SliceCaption, "Slice %d : x = %s "},
        {Str::AskDeletePoint, "Delete current point , are you sure ?"},
        {Str::AppTitle, "Marelune"},
        {Str::DocumentStrings, "Marelune\n\nMarelune\nMarelune files (*.mrl)\n.mrl\napplication/Marelune\nMarelune.V3"},
        {Str::AskSaveChanges, "Board  %s has changed.\n Do you want to save it ?"},
        {Str::FilterBoard, "Marelune files (*.mrl)|*.mrl|All files (*.*)|*.*||"},
        {Str::FilterBoardOrVrml, "Marelune files (*.mrl)|*.mrl|VRML files (*.wrl)|*.wrl|All files (*.*)|*.*||"},
        {Str::BrdEncrypted, "File %s : encrypted board files cannot be read"},
        {Str::BrdUnusable, "File %s : no usable outline, rocker or cross-section, the board cannot be read"},
        {Str::FilterBrd, "Board files .brd (*.brd)|*.brd|"},
        {Str::AskRecover, "Board %s was not saved when Marelune last stopped.\nA copy of it was kept at %s.\nRecover it?"},
        {Str::RecoverButton, "Recover"},
        {Str::DiscardButton, "Discard"},
        {Str::LaterButton, "Decide later"},
        {Str::SliceAlreadyThere, "There is already a slice at %s"},
        {Str::PromptProperties, "Size, boxes, decoration and parameters\nDimensions"},
        {Str::PromptDesignMode, "2D design mode\nDesign"},
        {Str::PromptView3d, "3d view of the board\n3D View"},
        {Str::PromptPlans, "Plans and marks\nPlans"},
        {Str::PromptCartouche, "Show the summary panel of the board\nCartouche"},
        {Str::AskDeleteSlice, "You are going to delete the current slice, are you sure ?"},
        {Str::PromptMarksSlices, "Marks of the Slices"},
        {Str::PromptZoomMode, "Zoom mode\nZoom"},
        {Str::PromptSelectMode, "Move and create points\nEdit points"},
        {Str::PromptRotateMode, "Rotating mode\nRotate"},
        {Str::PromptSpotLightMode, "Move spot light\nSpot light"},
        {Str::PromptHull, "Hull editing\nHull"},
        {Str::PromptOutline, "Outline editing\nOutline"},
        {Str::PromptSlices, "Modify slices\nSlices"},
        {Str::PromptThickness, "Thickness of the board\nThickness"},
        {Str::PromptWireMode, "Wire view\nWire"},
        {Str::PromptSolidFast, "Solid mode view (fast)\nSolid fast"},
        {Str::PromptSolidSmoothed, "Smoothed solid mode\nSmoothed solid"},
        {Str::PromptShapeLines1, "First shape lines\nShape lines 1"},
        {Str::PromptShapeLines2, "Second shape lines \nShape line 2"},
        {Str::PromptSideView, "Side view\nSide view"},
        {Str::PromptRearView, "Rear view\nRear view"},
        {Str::PromptFrontView, "Front view\nFront view"},
        {Str::PromptTopView, "Top view\nTop view"},
        {Str::PromptPerspectiveView, "Perspective view\nPerspective view"},
        {Str::PromptGeneralPlan, "General view of the board"},
        {Str::PromptShapePlans, "Shape plans viewing"},
        {Str::PromptVolumeCurve, "Volume distribution curve"},
        {Str::PromptMarksOutlineProfile, "Outline and profile marks"},
        {Str::PromptMarksShapeLines, "Marks of the shape lines"},
        {Str::PromptBoardChart, "Board chart"},
        {Str::PromptFullScaleSlices, "Slices at scale 1\nTrue scale slices"},
        {Str::PromptFonts, "Change fonts\nFonts"},
        {Str::PromptAutoCentre, "Automatic centring of the board"},
        {Str::PromptOversampling, "Antialiasing by oversampling\nOversampling"},
        {Str::PromptFullScaleDevelopedOutline, "Developed Outline full scale\nDev. Outline full scale"},
        {Str::PromptFullScaleProjectedOutline, "Projected Outline full scale\n Projected Outline full scale"},
        {Str::PromptGuidelines, "Guidelines display\nGuidelines"},
        {Str::PromptDesignBoxes, "Display boxes and footstraps\nBoxes"},
        {Str::PromptBoxes, "Boxes view\nBoxes"},
        {Str::PromptDecoration, "View with decoration\nDecoration"},
        {Str::PromptGrid, "Grid drawing\nGrid"},
        {Str::PromptRockMode, "Rocking mode\nRock the hull"},
        {Str::PromptDesignUndo, "Undo the last edit\nUndo"},
        {Str::PromptZoomToFit, "Show the whole board in the window\nZoom to fit"},
        {Str::PromptFileNew, "Create a new board\nNew"},
        {Str::PromptFileOpen, "Open existing file\nOpen"},
        {Str::PromptFileSave, "Save current document\nSave"},
        {Str::PromptFileSaveAs, "Save the document with a new name\nSave as..."},
        {Str::PromptFilePrintSetup, "Change printer options\nSetup printer"},
        {Str::PromptFilePrint, "Print current document\nPrint"},
        {Str::PromptFilePrintPreview, "Print preview\nPrint preview"},
        {Str::PromptWindowArrange, "Arrange the icons of the minimized windows\nArrange icons"},
        {Str::PromptWindowCascade, "Arrange the windows so that they overlap\nCascade"},
        {Str::PromptWindowTile, "Arrange the windows side by side\nTile"},
        {Str::PromptAppAbout, "Show the program's version and information\nAbout"},
        {Str::PromptAppExit, "Close Marelune; save option proposed\nExit"},
        {Str::PromptHelpIndex, "List help topics\nHelp topics"},
        {Str::PromptViewToolbar, "Display or hide tool bar\nTools bar"},
        {Str::PromptViewStatusBar, "Show or hide the status bar\nStatus bar"},
    };
    // Returns a reference to the static, which stays valid until the program exits, so callers may
    // keep it.
    return texts;
}

// The single translation hook shared by every caller of loadString. Null means each text comes
// back exactly as written in the table above. setTranslator replaces it, and the new hook applies
// from the next lookup onward.
Translator translator = nullptr;

}  // namespace

// Looks up one numbered text and applies the current translator to it on every call, so results
// are never cached per language. An id missing from the table gives an empty string instead of an
// error. Text drawn from a missing id therefore shows as nothing, and formatString builds its
// result from an empty format.
std::string loadString(int id)
{
    const auto& texts = table();
    // Uses find rather than operator[] because the map is const. operator[] would also insert an
    // entry for any unknown id.
    const auto it = texts.find(id);
    if (it == texts.end())
        return {};
    // The translator receives the English view and returns the text to show. Without a translator,
    // the view is copied into a std::string.
    return translator ? translator(it->second) : std::string(it->second);
}

// Lists every id the table holds, in ascending order because std::map iterates sorted by key. For
// example, the tips 2001 to 2020 come out as one consecutive run.
std::vector<int> stringIds()
{
    std::vector<int> ids;
    // Only the key is kept; the text and the translator play no part in this list.
    for (const auto& [id, text] : table())
        ids.push_back(id);
    return ids;
}

// Installs the hook that loadString applies to every text. Passing nullptr switches translation
// off again.
void setTranslator(Translator translate)
{
    translator = translate;
}

// Fills the places of a numbered text with strings that are already formatted, taking them in the
// order the places appear. Each place's letter, precision and length are ignored; only a leading
// width counts. For example, Str::MaxWidthLine with {"52.3"} gives "Max. width: 52.3".
// Str::VolumeLine, "Volume : %5.1f l", with {"7.3"} gives "Volume :   7.3 l", because the width 5
// pads the argument to five characters.
std::string formatString(int id, const std::vector<std::string>& args)
{
    // Goes through loadString, so the format is the translated one, and an unknown id gives an
    // empty result whatever the arguments are.
    const std::string format = loadString(id);
    std::string out;
    std::size_t next = 0;
    // Copies ordinary characters straight through. At each '%' it reads one place and steps i
    // forward to that place's end.
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        // "%%" writes a single percent sign and uses up no argument.
        if (i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // Skip the flags, width, precision and length of the place up to its conversion letter.
        std::size_t j = i + 1;
        // The digits right after '%' are taken as the minimum width. A place with no digits, such
        // as "%s" or "%d", gets width 0 and so no padding.
        int width = 0;
        while (j < format.size() && format[j] >= '0' && format[j] <= '9')
            width = width * 10 + (format[j++] - '0');
        // Skips the precision and the 'l' length without using them. The arguments are already
        // text, so "%.1f" inserts its argument unchanged, with no rounding applied.
        while (j < format.size() && (format[j] == '.' || format[j] == 'l' || (format[j] >= '0' && format[j] <= '9')))
            ++j;
        // Arguments are used in order, one per place. A place beyond the last argument gets an
        // empty string, which is still padded to its width, and any arguments left over are
        // ignored. A '%' at the very end of the format also counts as a place and uses one
        // argument.
        const std::string arg = next < args.size() ? args[next++] : std::string();
        // Right-justifies by padding on the left. With width 5 and "12.5" the result is one space
        // and then "12.5". An argument already as wide as the width, or wider, is inserted whole
        // and never cut.
        if (int(arg.size()) < width)
            out.append(std::size_t(width) - arg.size(), ' ');
        out += arg;
        // The for loop's ++i then steps past the character at j. With "%5.1f" that character is
        // the 'f', so the letter itself is never written out.
        i = j;  // the conversion letter
    }
    // Returned by value; the result does not depend on any state kept between calls, apart from
    // the translator.
    return out;
}

}  // namespace marelune
