// The first-player flow, the main menu's player entry point and the name entry: typing, the
// limits of 12 characters and 140 pixels, Backspace, Enter, Escape, "back", "ok" and the letter
// grid a pad types with.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/internal.h"
#include "ui/dialog_fixture.h"
#include "ui/focus.h"
#include "ui/player_entry.h"

namespace {

class PlayerEntryTest : public DialogTest {
protected:
    // The dialog takes one character per frame; a frame for each byte is enough.
    static void typeFrames(const std::string& utf8) {
        // Multibyte characters take more frames than the dialog needs, never fewer, since the
        // count is one frame per byte of the text.
        injectText(utf8);
        frames(int(utf8.size()));
    }
    // The first player's name entry fully open.
    static void openFirstPlayer() {
        beginFirstPlayer(512, nullptr);
        while (popupHandler.runtime < POPUP_OPEN) frame();
    }
    // The pad that made the letter grid show is forgotten after each test.
    void TearDown() override {
        forgetPads();
        DialogTest::TearDown();
    }
    // One frame of the entry; the letter keys it offered.
    static std::vector<FocusTarget> letterKeysOfAFrame() {
        drawFocusFrame();  // takes what earlier frames offered
        frame();
        // The second `drawFocusFrame` turns the targets offered by the one `frame()` into the set
        // that `focusTargets` returns.
        drawFocusFrame();
        std::vector<FocusTarget> keys;
        for (const FocusTarget& target : focusTargets())
            if (target.kind == TargetKind::Letter) keys.push_back(target);
        return keys;
    }
    static void clickKey(int code) {
        // Clicks the centre of the letter key whose index equals `code`; the test fails if the
        // grid has no such key.
        for (const FocusTarget& key : letterKeysOfAFrame())
            if (key.index == code) return clickOnce(key.x, key.y);
        ADD_FAILURE() << "no key " << code;
    }
};

// An empty slot 1 goes to the first player, and nobody becomes current until the name is
// confirmed.
TEST_F(PlayerEntryTest, FirstPlayerTakesSlotOneOnlyWhenNobodyHoldsIt) {
    openFirstPlayer();
    EXPECT_EQ(nameEntrySlot(), 1);
    EXPECT_EQ(g_currentPlayer, -1) << "current only once the name is confirmed";
    EXPECT_EQ(g_newPlayerFirst, 1);
    EXPECT_EQ(popupHandler.State, POPUP_NEWPLAYER);

    // Once Ada is saved in slot 1, the entry chooses slot 2. Confirming "Bo" makes slot 2 current,
    // writes players2.ppp and leaves Ada untouched.
    name(1, u"Ada", 700, 9);
    players[1].SaveToDisk();
    openPlayerEntry();
    EXPECT_EQ(nameEntrySlot(), 2) << "settings naming no player must not reuse a named slot";
    typeFrames("Bo\r");
    EXPECT_EQ(g_currentPlayer, 2);
    EXPECT_EQ(players[1].Name, u"Ada");
    EXPECT_EQ(players[1].StoryPoints, 700);
    EXPECT_EQ(players[2].Name, u"Bo");
    EXPECT_TRUE(savedFile("players2.ppp"));
}

// With no free slot, starting the first player opens the manager instead, with slot 1 current and
// every name kept.
TEST_F(PlayerEntryTest, WithEverySlotNamedTheManagerOpensOnTheFirstProfile) {
    for (int slot = 1; slot <= ROSTER_LAST; ++slot) name(slot, u"P" + intToString(slot));
    beginFirstPlayer(400, nullptr);
    EXPECT_EQ(popupHandler.State, POPUP_MANAGER);
    EXPECT_EQ(g_currentPlayer, 1);
    for (int slot = 1; slot <= ROSTER_LAST; ++slot) EXPECT_EQ(players[size_t(slot)].Name, u"P" + intToString(slot));
}

TEST_F(PlayerEntryTest, NameStopsAtTwelveCharactersOrAtOneHundredFortyPixels) {
    openFirstPlayer();
    typeFrames("\b");
    EXPECT_EQ(players[1].Name, u"");
    EXPECT_EQ(g_nameLength, 0) << "Backspace on an empty name changes nothing";
    // Twelve narrow characters fit under 140 pixels, so here the length limit is the one that
    // stops the thirteenth.
    typeFrames("iiiiiiiiiiii");
    EXPECT_EQ(players[1].Name, u"iiiiiiiiiiii") << "the twelfth character is taken";
    typeFrames("i");
    EXPECT_EQ(players[1].Name, u"iiiiiiiiiiii") << "the thirteenth is not";
    EXPECT_EQ(g_nameLength, 12);
    // Two Backspaces leave ten i's, and the two W's refill the name to twelve characters.
    typeFrames("\b\bWW");
    EXPECT_EQ(players[1].Name, u"iiiiiiiiiiWW");

    // Wide characters reach 140 pixels before twelve characters. The character that first reaches
    // 140 is still taken, and every later one is dropped.
    typeFrames(std::string(12, '\b') + "WWWWWWWWWWWW");
    const String& wide = players[1].Name;
    EXPECT_LT(wide.size(), 12u);
    EXPECT_GE(fontText.GetTxtWidth(wide), 140);
    EXPECT_LT(fontText.GetTxtWidth(wide.substr(0, wide.size() - 1)), 140);
}

// The name's leading and trailing spaces are trimmed. Enter closes the entry, clears
// `g_newPlayerFirst` and writes both files.
TEST_F(PlayerEntryTest, EnterKeepsTheTrimmedNameOrTheEditionsDefault) {
    openFirstPlayer();
    typeFrames(
        "  Z\xC3\xA9"
        "a\xE2\x82\xAC  \r");
    EXPECT_EQ(players[1].Name, u"Z\u00E9a");
    EXPECT_EQ(popupHandler.direction, 2);
    EXPECT_EQ(g_newPlayerFirst, 0);
    EXPECT_TRUE(savedFile("settings.txt"));
    EXPECT_TRUE(savedFile("players1.ppp"));
    // Text typed while the entry closes does not reach the name.
    injectText("xyz");
    frames(3);
    EXPECT_EQ(players[1].Name, u"Z\u00E9a") << "nothing is typed while the dialog closes";

    // A name of spaces alone becomes the language file's "noname" text.
    resetPlayers();
    openFirstPlayer();
    typeFrames("   \r");
    EXPECT_EQ(players[1].Name, languageFile.getValue(u"noname"));
}

TEST_F(PlayerEntryTest, KeysTypedBeforeTheEntryOpenedAndCharactersTheFontLacksAreDropped) {
    // The Enter and the "q" are both sent before the entry opens, and neither one may reach it.
    injectKey(KEY_ENTER, true);
    injectText("q");
    openFirstPlayer();
    EXPECT_EQ(popupHandler.direction, 1) << "an Enter from before does not confirm the empty name";
    EXPECT_EQ(players[1].Name, u"");

    // The glyph is taken out of the text font only while typing and then put back, so later tests
    // see the whole font. The character without a glyph is dropped, which leaves "Rn" and a length
    // of 2.
    std::optional<TBitMapChar> eAcute = fontText.PrivateData.Face[0xE9];
    fontText.PrivateData.Face[0xE9].reset();
    typeFrames("R\xC3\xA9n");
    fontText.PrivateData.Face[0xE9] = eAcute;
    EXPECT_EQ(players[1].Name, u"Rn");
    EXPECT_EQ(g_nameLength, 2);
}

TEST_F(PlayerEntryTest, BackGivesUpTheFirstPlayerOrReturnsToTheManager) {
    openFirstPlayer();
    typeFrames("Kim");
    // "Back" at (412, 484) gives up the first player: the name is emptied, nobody is current, the
    // entry closes and no profile file is written.
    clickOnce(412, 484);
    EXPECT_EQ(g_currentPlayer, -1);
    EXPECT_EQ(players[1].Name, u"");
    EXPECT_EQ(popupHandler.direction, 2);
    EXPECT_FALSE(savedFile("players1.ppp"));

    name(1, u"Ada");
    g_currentPlayer = 1;
    // With a current player, the entry point opens the manager. Its new-player button leads to
    // slot 2, and "back" returns to the manager fully open with slot 2 still empty.
    openPlayerEntry();
    EXPECT_EQ(popupHandler.State, POPUP_MANAGER);
    while (popupHandler.runtime < POPUP_OPEN) frame();
    clickOnce(323, 584);
    EXPECT_EQ(popupHandler.State, POPUP_NEWPLAYER);
    EXPECT_EQ(nameEntrySlot(), 2);
    typeFrames("Bo");
    clickOnce(412, 484);
    EXPECT_EQ(popupHandler.State, POPUP_MANAGER);
    EXPECT_EQ(popupHandler.runtime, POPUP_OPEN) << "the manager is back fully open";
    EXPECT_EQ(g_currentPlayer, 1);
    EXPECT_EQ(players[2].Name, u"");
}

// Saves while the first name is typed (a focus loss, the quit question) write nothing of it, and
// the quit question taking the entry's place forgets it; confirming goes on where Start leads.
TEST_F(PlayerEntryTest, AFirstNameIsNeitherSavedNorKeptUntilConfirmed) {
    openFirstPlayer();
    typeFrames("Ghost");
    // Neither save writes players1.ppp while the first name is still unconfirmed.
    saveCurrentPlayer(g_currentPlayer);
    config.SaveToDisk();
    EXPECT_FALSE(savedFile("players1.ppp"));
    popupHandler.pop(POPUP_QUIT);
    EXPECT_EQ(players[1].Name, u"");
    EXPECT_TRUE(isEmptyProfile(1));

    // Static, so the lambda can reach it without capturing anything. The count shows the callback
    // passed to `beginFirstPlayer` runs once, on confirming.
    static int started = 0;
    beginFirstPlayer(400, [] { started += 1; });
    while (popupHandler.runtime < POPUP_OPEN) frame();
    EXPECT_EQ(nameEntrySlot(), 1);
    typeFrames("Ann\r");
    EXPECT_EQ(started, 1);
    EXPECT_EQ(g_currentPlayer, 1);
}

TEST_F(PlayerEntryTest, OkKeepsTheNameLikeEnter) {
    openFirstPlayer();
    typeFrames("Lu");
    // "Ok" at (612, 484) keeps the name as Enter does and resets `g_nameLength` to 0.
    clickOnce(612, 484);
    EXPECT_EQ(players[1].Name, u"Lu");
    EXPECT_EQ(g_nameLength, 0);
    EXPECT_EQ(popupHandler.direction, 2);
    EXPECT_TRUE(savedFile("players1.ppp"));
}

TEST_F(PlayerEntryTest, EscapeGivesTheNameUpOnceTheEntryIsOpen) {
    beginFirstPlayer(512, nullptr);
    // Escape during the opening frames is ignored; once the entry is open it gives up the name, as
    // "back" does.
    input._Escape = 1;
    frame();
    EXPECT_EQ(popupHandler.direction, 1) << "not while it opens";
    openFirstPlayer();
    typeFrames("Kim");
    input._Escape = 1;
    frame();
    EXPECT_EQ(players[1].Name, u"");
    EXPECT_EQ(popupHandler.direction, 2);
    EXPECT_EQ(g_currentPlayer, -1);
}

TEST_F(PlayerEntryTest, WithAPadTheLetterKeysTypeEraseAndKeepTheName) {
    // Moving a pad axis brings up the letter grid. The grid holds one key per letter of
    // "nameletters" and three more.
    injectPadAxis(PAD_LEFT_X, 0);
    openFirstPlayer();
    ASSERT_EQ(letterKeysOfAFrame().size(), languageFile.getValue(u"nameletters").size() + 3)
        << "letters, space, erase, ok";
    // The codes 'A', ' ', 'B' and 8 type "A B" and then erase the B, leaving "A ". Code 13 keeps
    // the name, and the trimming removes the space to give "A".
    for (int code : {int('A'), int(' '), int('B'), 8}) clickKey(code);
    EXPECT_EQ(players[1].Name, u"A ");
    clickKey(13);
    EXPECT_EQ(players[1].Name, u"A");
    EXPECT_EQ(popupHandler.direction, 2);
    EXPECT_TRUE(savedFile("players1.ppp"));
}

// The longest alphabet of the editions: the keys stay apart, on the paper panel, below the name
// and above the "back" and "ok" buttons.
TEST_F(PlayerEntryTest, TheLetterGridFitsBetweenTheNameAndTheButtons) {
    // 29 letters plus space, erase and ok make the 32 keys.
    languageFile.lang[u"nameletters"] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ\u00C4\u00D6\u00DC";
    injectPadAxis(PAD_LEFT_X, 0);
    openFirstPlayer();
    const std::vector<FocusTarget> keys = letterKeysOfAFrame();
    ASSERT_EQ(keys.size(), 32u);
    // Each key must stay at least 8 pixels inside the paper panel's half width around x 512. It
    // must also lie below the name's bottom (262 plus a font height) and above the buttons' top
    // (484 minus half of `imgButtons[3]`'s height).
    const float panelHalfWidth = popupHandler.imgPaperCanvas.W / 2;
    const float nameBottom = 262 + float(fontText.GetFontHeight());
    const float buttonTop = 484 - imgButtons[3].H / 2;
    for (size_t i = 0; i < keys.size(); ++i) {
        const FocusTarget& key = keys[i];
        EXPECT_LE(key.halfWidth + std::abs(key.x - 512), panelHalfWidth - 8) << key.index;
        EXPECT_GT(key.y - key.halfHeight, nameBottom) << key.index;
        EXPECT_LT(key.y + key.halfHeight, buttonTop) << key.index;
        // Two keys overlap only when they are closer than the sum of their half sizes in both x
        // and y.
        for (size_t j = i + 1; j < keys.size(); ++j)
            EXPECT_TRUE(std::abs(key.x - keys[j].x) >= key.halfWidth + keys[j].halfWidth ||
                        std::abs(key.y - keys[j].y) >= key.halfHeight + keys[j].halfHeight)
                << key.index << " and " << keys[j].index << " overlap";
    }
}

}  // namespace
