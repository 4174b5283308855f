/*
 * Opens the dialogs over the booted menu and plays the user, with taps addressed by object path
 * and time moved on by hand. Callbacks leave their name and flag in one shared list, so a single
 * comparison covers which ran, in what order and with what answer. Other effects are read from the
 * account, the save database, the opened addresses and the objects on screen.
 */
#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/common/GlobalVariables.h"
#include "core/data/DBManager.h"
#include "core/data/tables/ClientRWTableOnlineBonus.h"
#include "core/dialogs/DialogCutscene.h"
#include "core/services/ToolLang.h"
#include "core/ui/Notices.h"
#include "runtime/system/Localization.h"
#include "runtime/ui/Label.h"
#include "support/FullDisk.h"
#include "support/Game.h"
#include "support/RefusedWrites.h"

namespace VeskGame {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Dialogs : public Game {
protected:
    void SetUp() override { BootToMenu(); }

    Callback<bool> Note(const std::string& name) {
        return [this, name](bool flag) { answers.push_back(fmt::format("{} {}", name, flag)); };
    }

    // Returns a copy of the record as it is now; call it again to see a later change.
    static ClientRWTableAccount Account() { return *GetProxy<AccountProxy>()->Account(); }

    /// Leaves an older save with the sound off and a present one with it on, and asks for the repair.
    void AskForRepair() {
        // Sound starts on: this switch turns it off for the copy made below, and the second one
        // turns it on again for the present save.
        GetProxy<AccountProxy>()->SwitchSound();
        auto played = ClientRWTableOnlineBonus::CreateFirstDay();
        played.HistoryOnlineSec = 900;
        ASSERT_TRUE(SaveDB().InsertOrReplaceAll(std::vector{played}));
        const std::string name = DBManager::Instance().ClientRWDB.DBName + ".db";
        // Has to come between the two writes of the time played, so that the copy holds 900
        // seconds and the present save 0.
        std::filesystem::copy(dataFolder.path / name, dataFolder.path / "ClientRWDB_v0.db");
        // The present save lost the time played since, so the older one holds more.
        played.HistoryOnlineSec = 0;
        ASSERT_TRUE(SaveDB().InsertOrReplaceAll(std::vector{played}));
        GetProxy<AccountProxy>()->SwitchSound();
        OpenDialog(PanelId::Dialog_Config);
        Tap("Dialog_Config/Repair");
    }

    std::vector<std::string> answers;
};

TEST_F(Dialogs, ConfirmLeavesClosingToItsCallbacksAndIsReplacedInPlace) {
    OpenDialog(PanelId::Dialog_Confirm, ConfirmDialogData::Create("Title", "First", Note("ok"), Note("cancel")));
    Tap("Dialog_Confirm/Ok");
    // This tap can only work because Ok ran its callback and left the dialog open.
    Tap("Dialog_Confirm/Close");
    EXPECT_THAT(answers, ElementsAre("ok true", "cancel false"));

    OpenDialog(PanelId::Dialog_Confirm, ConfirmDialogData::Create("Title", "Wait", {}, {}, false, false));
    EXPECT_EQ(ConfirmText(), "Wait");
    EXPECT_FALSE(IsShown("Dialog_Confirm/Ok") || IsShown("Dialog_Confirm/Close"));

    OpenDialog(PanelId::Dialog_Confirm, ConfirmDialogData::Create("Title", "Last", {}, {}));
    // Opened without data, the dialog keeps the text it had. Ok without a callback leaves it open,
    // while Close without one closes it.
    OpenDialog(PanelId::Dialog_Confirm);
    Tap("Dialog_Confirm/Ok");
    EXPECT_EQ(ConfirmText(), "Last");
    Tap("Dialog_Confirm/Close");
    EXPECT_FALSE(IsShown("Dialog_Confirm"));
}

TEST_F(Dialogs, ACutsceneCallsBackUnderFullCoverAndFadesOutUnlessAnotherWindowTakesOver) {
    // The third pass repeats the first, to show that the flag of the second does not stick to the
    // dialog.
    for (const bool isPresentOther : {false, true, false}) {
        // Stays 0 until the callback runs, so the checks place that moment between 0.35 and 0.45
        // s, with the cover fully opaque.
        float cover = 0;
        const auto done = [&](bool) { cover = Find("Dialog_Cutscene/FadeIn").alpha; };
        OpenDialog(PanelId::Dialog_Cutscene, CutsceneDialogData::Create(done, isPresentOther));
        RunFor(0.35s);
        EXPECT_EQ(cover, 0);
        RunFor(0.1s);
        EXPECT_EQ(cover, 1);
        RunFor(0.3s);
        // At 0.75 s the fade is under way, or left out when another window is to take over; by 0.9
        // s the dialog is gone in both cases.
        EXPECT_EQ(IsShown("Dialog_Cutscene/FadeOut"), !isPresentOther);
        RunFor(0.15s);
        EXPECT_FALSE(IsShown("Dialog_Cutscene"));
    }
}

TEST_F(Dialogs, ACutsceneOpenedOverAnotherLosesNoCallbackAndAFailingOneUncovers) {
    OpenDialog(PanelId::Dialog_Cutscene);
    // Long enough for the callback's moment to pass, but short of the 0.9 s after which a cutscene
    // is gone, so the next one opens over it.
    RunFor(0.5s);
    // Opens a third cutscene from inside the second one's callback, while the second is still
    // running; the third must still call back, and only once.
    const auto openNext = [this](bool) {
        OpenDialog(PanelId::Dialog_Cutscene, CutsceneDialogData::Create(Note("next"), false));
    };
    OpenDialog(PanelId::Dialog_Cutscene, CutsceneDialogData::Create(openNext, true));
    RunFor(1.5s);
    EXPECT_THAT(answers, ElementsAre("next true"));

    // The exception must end up in the log and the dialog must still close, or the cover would
    // stay over the game.
    const auto fail = [](bool) { throw std::runtime_error("no such level"); };
    OpenDialog(PanelId::Dialog_Cutscene, CutsceneDialogData::Create(fail, false));
    RunFor(1s);
    ExpectError("no such level");
    EXPECT_FALSE(IsShown("Dialog_Cutscene"));
}

TEST_F(Dialogs, EachSwitchFlipsItsOwnSetting) {
    OpenDialog(PanelId::Dialog_Config);
    for (const auto& [name, column] :
         {std::pair("Sound", &ClientRWTableAccount::IsSoundOn), std::pair("Music", &ClientRWTableAccount::IsMusicOn),
          std::pair("Quality", &ClientRWTableAccount::IsQualityOn)}) {
        const std::string row = std::string("Dialog_Config/") + name;
        // Checked before the tap, so a switch that also flipped one further down the list would be
        // caught in that one's pass.
        EXPECT_TRUE(IsShown(row + "/On") && !IsShown(row + "/Off")) << name;
        Tap(row);
        EXPECT_EQ(Account().*column, 0) << name;
        EXPECT_TRUE(IsShown(row + "/Off") && !IsShown(row + "/On")) << name;
    }
}

TEST_F(Dialogs, AChosenLanguageOutlastsARestart) {
    OpenDialog(PanelId::Dialog_Config);
    Tap("Dialog_Config/Language");
    Tap("PopupMenu/Français");
    Restart();
    // The dialog is built from the stored choice after the restart. Its label and the active
    // language are checked separately, as one could be right without the other.
    OpenDialog(PanelId::Dialog_Config);
    EXPECT_EQ(Find("Dialog_Config/Language/Text").GetComponent<Label>()->Text(), "Français");
    EXPECT_EQ(Localization::Current().LanguageTag(), "fr");
}

TEST_F(Dialogs, TheRepairWaitsForConsentAndThenShowsTheOlderSave) {
    AskForRepair();
    // Declining leaves the present save alone, and the repair can be asked for again.
    Tap("Dialog_Confirm/Close");
    EXPECT_EQ(Account().IsSoundOn, 1);

    Tap("Dialog_Config/Repair");
    Tap("Dialog_Confirm/Ok");
    RunFrames(3);
    EXPECT_EQ(ConfirmText(), ToolLang::GetMsg(ToolLang::LANG_Data_Repair_Done));
    Tap("Dialog_Confirm/Ok");
    EXPECT_FALSE(IsShown("Dialog_Confirm"));
    // The settings dialog stayed open underneath and must show the older save's value without
    // being reopened.
    EXPECT_TRUE(IsShown("Dialog_Config/Sound/Off"));
}

TEST_F(Dialogs, ARepairThatCannotBeWrittenIsNotCalledDone) {
    AskForRepair();
    {
        // The disk is full only during the tap that gives consent. It has room again before the
        // frames run, and the failure must still be reported.
        const FullDisk fullDisk;
        Tap("Dialog_Confirm/Ok");
    }
    RunFrames(3);
    ExpectError("");
    EXPECT_EQ(ConfirmText(), ToolLang::GetMsg("LANG_Data_Repair_Failed"));
    // Nothing of the older save came over without the rest of it.
    EXPECT_EQ(Account().IsSoundOn, 1);
    EXPECT_EQ(SaveDB().Table<ClientRWTableOnlineBonus>().First()->HistoryOnlineSec, 0);
}

TEST_F(Dialogs, FourStarsAnswerOkAndThreeLeadToTheFeedbackPage) {
    const auto open = [this] {
        OpenDialog(PanelId::Dialog_GoRate, ConfirmDialogData::CreateRate(Note("ok"), Note("cancel")));
    };
    open();
    // The dialog opens with three stars lit, before any tap.
    EXPECT_TRUE(IsShown("Star3/Lit") && !IsShown("Star4/Lit"));
    Tap("Dialog_GoRate/Star5");
    EXPECT_TRUE(IsShown("Star5/Lit"));
    // Closing right after the tap must cancel the pending answer; otherwise "ok" would arrive
    // during the 0.3 s in which the dialog is open again.
    CloseDialog(PanelId::Dialog_GoRate);
    open();
    RunFor(0.3s);
    EXPECT_THAT(answers, IsEmpty());

    Tap("Dialog_GoRate/Star4");
    RunFor(0.2s);
    // Four stars have called back by now without closing the dialog, so a lower rating can follow.
    // Three stars swap the stars for the feedback page, where Continue gives the cancel answer.
    Tap("Dialog_GoRate/Star3");
    RunFor(0.2s);
    EXPECT_FALSE(IsShown("Dialog_GoRate/Stars"));
    Tap("Dialog_GoRate/Continue");
    EXPECT_THAT(answers, ElementsAre("ok true", "cancel false"));
}

TEST_F(Dialogs, UpdateOpensTheServersWebPageOrElseTheStore) {
    // Only the web address is opened as given. The empty one and the file address both fall back
    // to the store page, which is why it is expected twice.
    for (const std::string address : {"https://example.org/new", "", "file:///etc/passwd"}) {
        OpenDialog(PanelId::Dialog_GoUpdate, address);
        Tap("Dialog_GoUpdate/Ok");
    }
    EXPECT_THAT(openedUrls, ElementsAre("https://example.org/new", Settings().AppRateUrl, Settings().AppRateUrl));
}

TEST_F(Dialogs, ThePrivacyNoticeLinksToBothPagesAndClosesOnOk) {
    Settings().ToSUrl = "https://example.org/terms";
    Settings().PrivacyUrl = "https://example.org/privacy";
    OpenDialog(PanelId::Dialog_GDPR);
    Tap("Dialog_GDPR/Terms");
    Tap("Dialog_GDPR/Privacy");
    // Following the links leaves the notice open; only Ok closes it.
    Tap("Dialog_GDPR/Ok");
    EXPECT_THAT(openedUrls, ElementsAre(Settings().ToSUrl, Settings().PrivacyUrl));
    EXPECT_FALSE(IsShown("Dialog_GDPR"));
}

}  // namespace
}  // namespace VeskGame
