#include "console/foundation/windows/LocalizeForm.h"

#include "console/foundation/Language.h"

#include <QGroupBox>
#include <QHash>

namespace mirabo {
namespace {

/// Texts by object name. The window's own name stands for its title.
using Captions = QList<std::pair<const char*, TextId>>;

Captions CaptionsOf(const QString& window)
{
    using enum TextId;
    // clang-format off
    static const Captions gameInformation = {
        {"Label6", InfoName}, {"Label8", InfoPublished}, {"Label13", InfoDeveloper}, {"Label15", InfoLanguage},
        {"Label14", InfoGenre}, {"Label12", InfoPlayers}, {"Label16", InfoControl}, {"Label17", InfoLength},
        {"Label19", InfoVideo}};
    static const QHash<QString, Captions> captions = {
        {"Form1", gameInformation + Captions{{"btnConvert", ConvertButton}, {"Label1", NotConnected},
            {"GlossButton1", CatalogButton}, {"GlossButton2", FavoritesButton}, {"Label11", DiskNotInCatalog},
            {"Label7", BoxType}, {"Label18", TapeTime}, {"Label20", IndexSize}, {"btnOneUp", OneUpButton},
            {"btnRoot", RootButton}, {"mDelete", MenuDelete}, {"mRename", MenuRename},
            {"mCreateDir", MenuCreateFolder}, {"mMountFile", MenuMount}, {"mDownloadFile", MenuDownload},
            {"mUploadFile", MenuUpload}, {"mShowManual", MenuShowManual}, {"mEditInfo", MenuEditInfo},
            {"mAddToFavorites", MenuAddToFavorites}}},
        {"Form2", Captions{{"Frame1", IndexPrograms}, {"Frame2", IndexCounter}, {"GlossButton1", Close},
            {"GlossButton3", GoToProgram}, {"GlossButton2", GoToCounter}, {"Label1", CounterLabel}}},
        {"Form3", Captions{{"Label1", Indexing}}},
        {"Form4", Captions{{"Label1", DownloadingUpdate}}},
        {"Form5", Captions{{"Form5", ConversionTitle}, {"GlossButton1", StartConversionButton},
            {"GlossButton2", Close}, {"Label8", OutputType}, {"Frame4", ConversionSettings},
            {"Label1", SamplingFrequency}, {"Label3", SpeedCorrection}, {"Label2", PeakAmplitude}, {"Label7", Slower},
            {"Label9", Faster}}},
        {"Form6", Captions{{"Form6", GrabTitle}, {"GlossButton1", GrabStart}, {"GlossButton2", Close},
            {"Label6", GrabMachine}, {"Label7", GrabVideo}, {"Frame1", GrabSource}, {"Label1", GrabFileName},
            {"Option1", GrabSourceComputer}, {"Option2", GrabSourceTape}, {"Frame3", GrabSettings}}},
        {"Form7", gameInformation + Captions{{"Form7", CatalogTitle}, {"GlossButton1", Close},
            {"GlossButton4", SearchButton}, {"Frame2", SearchResults}, {"Frame1", CatalogDisks},
            {"Label3", ResultCount}, {"GlossButton2", AddDiskButton}, {"GlossButton3", DeleteDisksButton},
            {"Label1", SearchText}}},
        {"Form8", Captions{{"Form8", AddDiskTitle}, {"GlossButton1", Close}, {"GlossButton2", CatalogDiskButton},
            {"Label1", DiskLabel}, {"Frame1", Drives}}},
        {"Form9", gameInformation + Captions{{"Form9", EditorTitle}, {"GlossButton1", SaveButton},
            {"GlossButton2", CancelButton}, {"GlossButton3", AttachPictureButton}, {"GlossButton4", RemoveButton},
            {"GlossButton6", AttachManualButton}, {"GlossButton7", RemoveButton},
            {"GlossButton5", FillFromFileButton}}},
        {"Form10", Captions{{"Form10", FavoritesTitle}, {"GlossButton1", Close},
            {"GlossButton2", DeleteFavoritesButton}, {"Label1", FindFavorite}}},
        {"Form11", Captions{{"Form11", PictureViewerTitle}, {"GlossButton1", Close}}},
        {"Form12", Captions{{"Form12", CreateFolderTitle}, {"GlossButton2", Close}, {"GlossButton1", CreateButton},
            {"Label1", FolderName}}},
        {"Form13", Captions{{"Form13", RenameTitle}, {"GlossButton2", Close}, {"GlossButton1", RenameButton},
            {"Label1", CurrentName}, {"Label2", NewName}}},
        {"Form14", Captions{{"Form14", AzimuthTitle}, {"GlossButton1", Close}}},
        {"Form15", Captions{{"Form15", ZipChooserTitle}, {"GlossButton1", Close}, {"Label1", ZipChooserHint}}},
        {"Form17", Captions{{"Label1", FirmwareUpdating}}},
    };
    // clang-format on
    return captions.value(window);
}

} // namespace

void LocalizeForm(QWidget& window)
{
    for (const auto& [name, text] : CaptionsOf(window.objectName())) {
        if (name == window.objectName())
            window.setWindowTitle(GetLangString(text));
        else if (auto* control = window.findChild<QObject*>(name))
            control->setProperty(qobject_cast<QGroupBox*>(control) ? "title" : "text", GetLangString(text));
    }
}

} // namespace mirabo
