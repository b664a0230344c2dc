// The string table: every numbered text the program shows, and the filling of their places.
#include "platform/StringTable.h"

#include <map>

namespace marelune {

namespace {

const std::map<int, std::string_view>& table()
{
    static const std::map<int, std::string_view> texts = {
        {Str::FileIncompatible, "File not compatible with Marelune Version 3"},
        {Str::FileMissing, "File %s missing or protected"},
        {Str::FileLineInvalid, "File %s : line %d not valid"},
        {Str::DecorationNotFound, "Image file of decoration not found : %s"},
        {Str::FeetInchesFormatError, "Format error (style : ff\"ii.dd')"},
        {Str::NumberFormatError, "Format error (style : 123.45)"},
        {Str::ValueOutOfRange, "The value must be between %s and %s"},
        {Str::DecorationProcessing, "Decoration processing..."},
        {Str::DecorationUnsupported, "Image format d'image not supported (BMP 256 colors only)"},
        {Str::PhongSmoothing, "Phong smoothing in progress..."},
        {Str::ImagePreparation, "Image preparation in progress..."},
        {Str::AntiAliasing, "Anti-aliasing in progress..."},
        {Str::ComputingMeshes, "Computing meshes..."},
        {Str::DesignViewTitle, "Design /"},
        {Str::AppTitle, "Marelune"},
        {Str::DocumentStrings, "Marelune\n\nMarelune\nMarelune files(*.mrl)\n.mrl\napplication/Marelune\nMarelune.V3"},
        {Str::Untitled, "sans nom"},
        {Str::OpenDialogTitle, "Ouvrir"},
        {Str::AllFilesFilter, "Tous les fichiers (*.*)"},
        {Str::AskSaveChanges, "Board  %s has changed.\n Do you want to save it ?"},
        {Str::FilterBoard, "Fichier Marelune (*.mrl)|*.mrl|All files (*.*)|*.*||"},
        {Str::FilterBoardOrVrml, "Fichier Marelune (*.mrl)|*.mrl|VRML files (*.wrl)|*.wrl|All files (*.*)|*.*||"},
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
        {Str::PromptFullScaleDevelopedOutline, "Developped Outline full scale\nDev. Outline full scale"},
        {Str::PromptFullScaleProjectedOutline, "Projected Outline full scale\n Projected Outline full scale"},
        {Str::PromptGuidelines, "Guidelines display\nGuidelines"},
        {Str::PromptDesignBoxes, "Display boxes and footstraps\nBoxes"},
        {Str::PromptBoxes, "Boxes view\nBoxes"},
        {Str::PromptDecoration, "View with decoration\nDecoration"},
        {Str::PromptGrid, "Grid drawing\nGrid"},
        {Str::PromptRockMode, "Rocking mode\nRock the hull"},
        {Str::PromptDesignUndo, "Annuler la dernière action d'édition"},
        {Str::PromptFileNew, "Crée un nouveau document\nNouveau"},
        {Str::PromptFileOpen, "Open existing file\nOpen"},
        {Str::PromptFileSave, "Save current document\nSave"},
        {Str::PromptFileSaveAs, "Save the document with a new name\nSave as..."},
        {Str::PromptFilePrintSetup, "Change printer options\nSetup printer"},
        {Str::PromptFilePrint, "Print current document\nPrint"},
        {Str::PromptFilePrintPreview, "Print preview\nPrint preview"},
        {Str::PromptWindowArrange, "Réorganise les icônes au bas de la fenêtre\nRéorganiser les icônes"},
        {Str::PromptWindowCascade, "Réorganise les fenêtres en les superposant\nCascade"},
        {Str::PromptWindowTile, "Réorganise les fenêtres en mosaïque\nMosaïque"},
        {Str::PromptAppAbout, "Affiche les informations sur le programme et sa version\nA propos de"},
        {Str::PromptAppExit, "Close Marelune; save option proposed\nExit"},
        {Str::PromptHelpIndex, "List help topics\nHelp topics"},
        {Str::PromptViewToolbar, "Display or hide tool bar\nTools bar"},
        {Str::PromptViewStatusBar, "Affiche ou masque la barre d'état\nBarre d'état"},
    };
    return texts;
}

}  // namespace

std::string_view loadString(int id)
{
    const auto& texts = table();
    const auto it = texts.find(id);
    return it == texts.end() ? std::string_view() : it->second;
}

std::string formatString(int id, const std::vector<std::string>& args)
{
    const std::string_view format = loadString(id);
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // Skip the flags, width, precision and length of the place up to its conversion letter.
        std::size_t j = i + 1;
        int width = 0;
        while (j < format.size() && format[j] >= '0' && format[j] <= '9')
            width = width * 10 + (format[j++] - '0');
        while (j < format.size() && (format[j] == '.' || format[j] == 'l' || (format[j] >= '0' && format[j] <= '9')))
            ++j;
        const std::string arg = next < args.size() ? args[next++] : std::string();
        if (int(arg.size()) < width)
            out.append(std::size_t(width) - arg.size(), ' ');
        out += arg;
        i = j;  // the conversion letter
    }
    return out;
}

}  // namespace marelune
