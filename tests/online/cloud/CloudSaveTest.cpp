/*
 * Works the cloud save widget through its confirm dialog and checks the messages, the sign-in
 * before a load and the copy of the save file. Told runs a few frames and then reads the dialog,
 * so a test acts first and asks afterwards. Outcomes of the service are reported through the
 * static Change functions of CloudArchiveBase, which reach the widget without a real service.
 */
#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/data/DBManager.h"
#include "core/data/DatabaseNames.h"
#include "core/data/tables/ClientRWTableOnlineBonus.h"
#include "core/services/ToolLang.h"
#include "core/ui/Notices.h"
#include "core/ui/PanelBase.h"
#include "core/ui/UIController.h"
#include "online/cloud/CloudArchiveProxy.h"
#include "online/platform/ToolCrossPlatform.h"
#include "support/Game.h"

namespace VeskGame {
namespace {

/// A service that takes its time to sign the player in.
class SignedOutArchive : public CloudArchiveBase {
public:
    bool Authenticated() const override { return false; }
    // Does nothing, so a sign-in stays pending until the test reports how it went.
    void Authenticate() override {}
};

class CloudSave : public Game {
protected:
    void SetUp() override { BootToMenu(); }

    Object& AddWidget() {
        Object& widget = AddUi("{name: Cloud, Panel: {depth: 200}, use: Cloud/CloudSave}");
        RunFrames(2);
        return widget;
    }

    /// The text of the confirm dialog a few frames on, or nothing when it is closed.
    std::string Told() {
        RunFrames(3);
        // The dialog is looked up only while it is open, and a closed one reads as empty text.
        return IsPanelOpening(PanelId::Dialog_Confirm)
                   ? GetPanelById(PanelId::Dialog_Confirm)->DataAs<ConfirmDialogData>()->Description
                   : "";
    }
};

TEST_F(CloudSave, SavingAsksFirstAndThenTellsItsResult) {
    AddWidget();
    Tap("Cloud/Save");
    EXPECT_EQ(Told(), ToolLang::GetMsg("LANG_Cloud_SaveConfirm"));
    Tap("Dialog_Confirm/Ok");
    EXPECT_EQ(Told(), ToolLang::GetMsg("LANG_Cloud_Save_Done"));
    Tap("Dialog_Confirm/Ok");
    EXPECT_EQ(Told(), "");
}

TEST_F(CloudSave, LoadingSignsInIfNeedBeAndEndsTheGame) {
    // Replaced before the widget is added, so the widget meets a player who is not signed in.
    ToolCrossPlatform::Instance()->UtilBackend->CloudArchive = std::make_shared<SignedOutArchive>();
    AddWidget();
    Tap("Cloud/Load");
    Tap("Dialog_Confirm/Ok");
    EXPECT_EQ(Told(), ToolLang::GetMsg("LANG_Cloud_Logining"));
    // While the sign-in is pending there is no Ok button to close the message with.
    EXPECT_FALSE(IsShown("Dialog_Confirm/Ok"));

    CloudArchiveBase::ChangeUnknownError(4);
    EXPECT_EQ(Told(), ToolLang::GetMsg("LANG_Cloud_Login_Error") + " code:4");
    // The load is still wanted after the error, so a later sign-in carries on with it and needs no
    // second press.
    CloudArchiveBase::ChangeAuthenticate();
    EXPECT_EQ(Told(), ToolLang::GetMsg("LANG_Cloud_Load_Done"));
    // Going back, without pressing Ok, must also end the game once a load is done.
    GetPanelById(PanelId::Dialog_Confirm)->BackToPrevPanel();
    EXPECT_TRUE(Application::Current().IsQuitting());
}

TEST_F(CloudSave, AHiddenWidgetTellsNothing) {
    AddWidget().SetActive(false);
    // A finished save is reported while the widget is inactive, and no dialog may open for it.
    CloudArchiveBase::ChangeSave();
    EXPECT_EQ(Told(), "");
}

TEST_F(CloudSave, TheProxyDescribesAndCopiesTheSave) {
    CloudArchiveProxy& proxy = *GetProxy<CloudArchiveProxy>();
    MustWrite(GetProxy<AccountProxy>()->ChangeAccount([](ClientRWTableAccount& account) { account.NickName = "Ada"; }));
    // Existing rows are removed so that the inserted one alone makes up the play time.
    MustWrite(SaveDB().DeleteAll<ClientRWTableOnlineBonus>());
    MustWrite(SaveDB().Insert(ClientRWTableOnlineBonus{.HistoryOnlineSec = 90.9f}));

    EXPECT_EQ(proxy.GetArchiveDsp(), "Version_1.0.0 Ada");
    // The fraction is cut off, not rounded: 90.9 seconds become 90.
    EXPECT_EQ(proxy.GetTotalPlayTime(), 90s);
    ASSERT_TRUE(proxy.SaveCloudToLocal(proxy.GetLocalArchive().value()));
    // Compares the bytes of the copy with those of the save database.
    EXPECT_EQ(Files::Read(dataFolder.path / "cloud.db"),
              Files::Read(dataFolder.path / (std::string(DatabaseNames::Save) + ".db")));
}

}  // namespace
}  // namespace VeskGame
