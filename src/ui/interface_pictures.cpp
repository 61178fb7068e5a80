// The shared interface pictures and their loader. Pictures that no screen draws (a second
// collision picture, a line, a help arrow, a second button array and the load background)
// are not loaded.
#include "ui/interface_pictures.h"

#include "game/shared_state.h"
#include "persist/language_file.h"
#include "ui/holo_button.h"
#include "ui/popup.h"

vexaTBild imgOptionsTrack;
vexaTBild imgColl3;
vexaTBild imgNiner, imgHelpTileExpl, imgHelpStoneExpl;
std::array<vexaTBild, 10> imgButtons;
vexaTBild imgClose, imgCloseHover;
vexaTBild imgCheckbox, imgCheckmark;
std::array<vexaTBild, 11> imgSliderParts;
vexaTBild imgPlayerMenu, imgBar, imgUiTopFull, imgScores;
vexaTBild imgStageWaypointActive, imgStageWaypointInactive;
vexaTBild imgWaypointActive, imgWaypointInactive;
std::array<vexaTBild, 3> imgHoloButtons;
Image imgHoloWobble;
std::array<vexaTBild, 5> imgAsteroids;
Image imgImpact;

namespace {

// Second argument of LoadFromDisk: 1 puts the handle at the centre, 0 at the top-left corner.
constexpr int CENTRED = 1;
constexpr int TOP_LEFT = 0;
constexpr int DEFAULT_FLAGS = -1;
// The y shared by the four main menu holo buttons and the roadmap's button.
constexpr int HOLO_ROW_Y = 666;
constexpr int SCENE_LAYER = 1;

void loadCentred(vexaTBild& picture, const String& path) { picture.LoadFromDisk(path, CENTRED, DEFAULT_FLAGS); }

// The popup frames are stored in the popup handler's own members; only the shadow is handled from
// its top-left corner.
void loadPopupPictures() {
    loadCentred(popupHandler.imgPopupSmall, u"data/UI/popupsmall.png");
    loadCentred(popupHandler.imgPopupMedium, u"data/UI/popupmedium.png");
    loadCentred(popupHandler.imgPopupBig, u"data/UI/popupbig.png");
    loadCentred(popupHandler.imgPopupMini, u"data/UI/popupmini.png");
    // The paper canvas and imgPlayerMenu are loaded from the same file into separate pictures.
    loadCentred(popupHandler.imgPaperCanvas, u"data/UI/playermenu.png");
    popupHandler.imgPopupShadow.LoadFromDisk(u"data/UI/popupshadow.png", TOP_LEFT, DEFAULT_FLAGS);
}

void loadHelpPictures() {
    loadCentred(imgNiner, u"data/UI/niner.png");
    loadCentred(imgHelpTileExpl, u"data/UI/helptileexpl.png");
    loadCentred(imgHelpStoneExpl, u"data/UI/helpstoneexpl.png");
}

void loadButtonPictures() {
    // Only slots 1 and 3 to 7 are filled; the other slots stay default-constructed.
    loadCentred(imgButtons[1], u"data/UI/buttons/button_holo.png");
    loadCentred(imgButtons[3], u"data/UI/buttons/button_glas.png");
    loadCentred(imgButtons[4], u"data/ui/letterkey.png");
    loadCentred(imgButtons[5], u"data/ui/letterkeywide.png");
    loadCentred(imgButtons[6], u"data/UI/buttons/next.png");
    loadCentred(imgButtons[7], u"data/UI/buttons/previous.png");
    loadCentred(imgClose, u"data/UI/buttons/button_close.png");
    loadCentred(imgCloseHover, u"data/UI/buttons/button_closehover.png");
    loadCentred(imgCheckbox, u"data/UI/cb.png");
    loadCentred(imgCheckmark, u"data/UI/h.png");
    // Slot 10 is the only slider part loaded.
    loadCentred(imgSliderParts[10], u"data/ui/bnmove2.png");
}

void loadPanelPictures() {
    loadCentred(imgPlayerMenu, u"data/UI/playermenu.png");
    loadCentred(imgBar, u"data/UI/bar.png");
    loadCentred(imgUiTopFull, u"data/UI/uitopfull.png");
    loadCentred(imgScores, u"data/UI/scores.png");
}

void loadWaypointPictures() {
    loadCentred(imgStageWaypointActive, u"data/roadmap/stage-waypoint-aktiv.png");
    loadCentred(imgStageWaypointInactive, u"data/roadmap/stage-waypoint-inaktiv.png");
    loadCentred(imgWaypointActive, u"data/roadmap/waypoint-aktiv.png");
    loadCentred(imgWaypointInactive, u"data/roadmap/waypoint-inaktiv.png");
}

void loadEffectPictures() {
    // File names are built from i + 1: i 0 gives "01_holo.png", i 2 gives "03_holo.png".
    for (size_t i = 0; i < imgHoloButtons.size(); ++i)
        loadCentred(imgHoloButtons[i], u"data/UI/buttons/0" + intToString(int(i) + 1) + u"_holo.png");
    // Cut into 128×128 frames, starting at frame 0, 32 frames in all.
    imgHoloWobble = loadAnimImage(u"data/effects/holowobbel.png", 128, 128, 0, 32, DEFAULT_FLAGS);
    for (size_t i = 0; i < imgAsteroids.size(); ++i)
        imgAsteroids[i].LoadFromDisk(u"data/effects/asts" + intToString(int(i) + 1) + u".png", TOP_LEFT, DEFAULT_FLAGS);
    imgImpact = loadAnimImage(u"data/effects/impact.png", 128, 128, 0, 16, DEFAULT_FLAGS);
    // The handle is centred only when the load returned an image.
    if (imgImpact) midHandleImage(imgImpact);
}

// The main menu's buttons are made anew, each with its own random wobble start.
void setUpHoloButtons() {
    // The table has four rows, read by the index of mainMenuHoloButtons.
    const struct {
        float x;
        const char16_t* key;
    } mainMenu[] = {{905, u"startgame"}, {115, u"player"}, {355, u"champions"}, {665, u"options"}};
    for (size_t i = 0; i < mainMenuHoloButtons.size(); ++i) {
        // Assigning a fresh THoloButton drops any state left by an earlier call before setup runs.
        mainMenuHoloButtons[i] = THoloButton();
        mainMenuHoloButtons[i].setup(mainMenu[i].x, HOLO_ROW_Y, SCENE_LAYER, languageFile.getValue(mainMenu[i].key));
    }
    // The roadmap's button stands on the same row at x 925, labelled with the same "startgame"
    // text.
    roadmapHoloButton.setup(925, HOLO_ROW_Y, SCENE_LAYER, languageFile.getValue(u"startgame"));
}

}  // namespace

int loadInterfacePictures() {
    loadPopupPictures();
    loadCentred(imgOptionsTrack, u"data/UI/optionstrack.png");
    // imgColl is not defined here; unlike imgColl3, it is handled from its top-left corner.
    imgColl.LoadFromDisk(u"data/UI/coll.png", TOP_LEFT, DEFAULT_FLAGS);
    loadCentred(imgColl3, u"data/UI/coll3.png");
    loadHelpPictures();
    loadButtonPictures();
    loadPanelPictures();
    loadWaypointPictures();
    loadEffectPictures();
    // The holo buttons are set up after the pictures are loaded and take their labels from the
    // language file; the function always returns 0.
    setUpHoloButtons();
    return 0;
}
