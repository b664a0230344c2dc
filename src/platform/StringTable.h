// The program's user-facing texts by number. Messages are looked up here rather than written
// where they are used, so that every place that shows a given message shows the same text. The
// table holds them in English; a translator installed by the desktop program gives them in the
// interface's language, so that the core speaks it without knowing how it is chosen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace marelune {

namespace Str {
// Numbers of the texts; the name says what the text is for.
enum : int {
    FileIncompatible = 1538,    // "File %s is not a board file Marelune can read"
    FileMissing = 1540,         // "File %s missing or protected"
    FileLineInvalid = 1568,     // "File %s : line %d not valid"
    DecorationNotFound = 1582,  // "Image file of decoration not found : %s"
    FeetInchesFormatError = 1541,  // "Format error (style : ff'ii.dd\")"
    NumberFormatError = 1542,   // "Format error (style : 123.45)"
    ValueOutOfRange = 1589,     // "The value must be between %s and %s"
    FirstTip = 2001,            // the twenty tips of the day, 2001 to 2020
    TipCount = 20,
    IntegerOutOfRange = 61714,  // a typed whole number outside its range (%1 and %2 the limits)
    NumberOutOfRange = 61715,   // a typed number outside its range
    DecorationProcessing = 1587,  // "Decoration processing..."
    DecorationUnsupported = 1583,  // "Image file of decoration not supported : %s" and the formats it may be
    PhongSmoothing = 1584,      // "Phong smoothing in progress..."
    ImagePreparation = 1585,    // "Image preparation in progress..."
    AntiAliasing = 1586,        // "Anti-aliasing in progress..."
    ComputingMeshes = 1588,     // "Computing meshes..."
    // The plan sheets, marks tables and full-scale drawings.
    SheetGeneralPlan = 1041,
    SheetShapePlansCheck = 1044,
    SheetMarksOutline = 1045,
    SheetMarksSlices = 1046,
    SheetMarksShapeLines = 1047,
    SheetBoardChart = 1048,
    SheetVolume = 1534,
    SliceAt = 1514,             // "Slice x = %s"
    ShaperLine = 1516,
    LengthWidthLine = 1517,
    VolumeLine = 1544,
    MaxWidthLine = 1536,
    VolumeAxisPer10cm = 1710,   // "Volume per 10 cm (l)", the volume curve's vertical axis
    VolumeAxisPerFoot = 1711,   // "Volume per foot (l)"
    // The board chart's lines of numbers.
    ChartWidthsLine = 1545,     // "Width : rear=%s   front= %s "
    ChartThicknessLine = 1546,  // "Thickness: %s"
    ChartRockerLine = 1547,     // "Rocker : nose=%s   tail= %s "
    ChartVolumeLine = 1548,     // "Volume   : %5.1f l "
    // The fitting blocks under the outline and profile marks.
    FittingMastFoot = 1571,     // "Mast foot position"
    FittingFromTail = 1572,     // "Distance from the tail : %s"
    FittingFin = 1573,          // "Fin position"
    FittingFromAxis = 1574,     // "Distance from the axis : %s"
    FittingBackStrap = 1575,    // "Position of the back footstrap # %d "
    FittingFrontStrap = 1576,   // "Position of the front footstrap # %d"
    FittingDimensions = 1577,   // "Width : %s Length: %s Height : %s"
    ColXCoord = 1520,
    ColXDeveloped = 1521,
    ColHull = 1522,
    ColDeck = 1523,
    ColRailsY = 1524,
    ColRailsZ = 1567,
    ShapeLinesHelp1 = 1525,
    ShapeLinesHelp2 = 1526,
    ShapeLinesHelp3 = 1527,
    FullScaleProfile = 1593,
    FullScaleProjected = 1594,
    FullScaleDeveloped = 1596,
    PrintCannotStart = 61702,   // "The printing could not be started."
    ProductTitle = 1600,        // the product title text of the sheets' frame
    VersionText = 1601,
    SliceCaption = 1528,        // "Slice %d : x = %s "
    AskDeletePoint = 1569,      // "Delete current point , are you sure ?"
    // The shell's messages, dialog filters and titles.
    AppTitle = 57344,           // "Marelune"
    DocumentStrings = 150,      // the board document's title, filter name and extension, by line
    AskSaveChanges = 1506,      // "Board  %s has changed.\n Do you want to save it ?"
    FilterBoard = 1590,         // save dialog filter of a board file
    FilterBoardOrVrml = 1591,   // save dialog filter of a board file or a VRML model
    // Importing .brd files and recovering unsaved boards.
    BrdEncrypted = 1700,        // "File %s : encrypted board files cannot be read"
    BrdUnusable = 1701,         // a .brd file without a usable outline, rocker or cross-section
    FilterBrd = 1702,           // the open dialog's entry for .brd files
    AskRecover = 1703,          // "Board %s was not saved ... Recover it?" with the time of the copy
    RecoverButton = 1704,
    DiscardButton = 1705,
    LaterButton = 1706,
    SliceAlreadyThere = 1707,   // "There is already a slice at %s": a new slice too near another
    // A command's status-bar prompt, then after "\n" its tooltip: the string has the command's number.
    PromptProperties = 32771,
    PromptDesignMode = 32772,
    PromptView3d = 32773,
    PromptPlans = 32774,
    PromptCartouche = 1599,     // the Cartouche command's own prompt (32775 holds a question)
    AskDeleteSlice = 32775,     // "You are going to delete the current slice, are you sure ?"
    PromptMarksSlices = 32782,
    PromptZoomMode = 32789,
    PromptSelectMode = 32790,
    PromptRotateMode = 32791,
    PromptSpotLightMode = 32792,
    PromptHull = 32793,
    PromptOutline = 32795,
    PromptSlices = 32796,
    PromptThickness = 32800,
    PromptWireMode = 32812,
    PromptSolidFast = 32814,
    PromptSolidSmoothed = 32815,
    PromptShapeLines1 = 32816,
    PromptShapeLines2 = 32817,
    PromptSideView = 32818,
    PromptRearView = 32819,
    PromptFrontView = 32820,
    PromptTopView = 32821,
    PromptPerspectiveView = 32822,
    PromptGeneralPlan = 32848,
    PromptShapePlans = 32851,
    PromptVolumeCurve = 32852,
    PromptMarksOutlineProfile = 32853,
    PromptMarksShapeLines = 32855,
    PromptBoardChart = 32856,
    PromptFullScaleSlices = 32857,
    PromptFonts = 32860,
    PromptAutoCentre = 32866,
    PromptOversampling = 32875,
    PromptFullScaleDevelopedOutline = 32878,
    PromptFullScaleProjectedOutline = 32879,
    PromptGuidelines = 32883,
    PromptDesignBoxes = 32884,
    PromptBoxes = 32885,
    PromptDecoration = 32886,
    PromptGrid = 32887,
    PromptRockMode = 32910,
    PromptDesignUndo = 32916,
    PromptZoomToFit = 32990,
    PromptFileNew = 57600,
    PromptFileOpen = 57601,
    PromptFileSave = 57603,
    PromptFileSaveAs = 57604,
    PromptFilePrintSetup = 57606,
    PromptFilePrint = 57607,
    PromptFilePrintPreview = 57609,
    PromptWindowArrange = 57649,
    PromptWindowCascade = 57650,
    PromptWindowTile = 57652,
    PromptAppAbout = 57664,
    PromptAppExit = 57665,
    PromptHelpIndex = 57667,
    PromptViewToolbar = 59392,
    PromptViewStatusBar = 59393,
};
}  // namespace Str

// The text of string `id` in the interface's language; an empty text for a number that holds none.
std::string loadString(int id);

// Every number that holds a text, in increasing order.
std::vector<int> stringIds();

// Gives a text of the table, in English as the table holds it, in the interface's language.
using Translator = std::string (*)(std::string_view english);
// Installs `translate` for every later loadString and formatString; none keeps the English.
void setTranslator(Translator translate);

// The text of string `id` with its printf-style places (%s, %d, %5.1f ...) filled in order.
// Each argument is given already as text; a place's width and precision apply to that text
// only where they make sense for text (width pads on the left).
std::string formatString(int id, const std::vector<std::string>& args);

}  // namespace marelune
