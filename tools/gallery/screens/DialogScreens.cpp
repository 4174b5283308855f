#include "core/app/SaveNotices.h"
#include "core/ui/Notices.h"
#include "core/ui/UIController.h"
#include "gallery/GalleryScreen.h"
#include "runtime/scene/Time.h"

namespace VeskGame {
namespace {

void Open(Harness& game, PanelId dialog) {
    game.BootToMenu();
    OpenDialog(dialog);
    game.RunFor(0.45s);
}

void OpenAndTap(Harness& game, PanelId dialog, const std::string& button) {
    Open(game, dialog);
    game.Tap(GetPanelIdStr(dialog) + "/" + button);
    game.RunFor(0.45s);
}

}  // namespace

GALLERY_SCREEN(DialogConfirm) {
    OpenAndTap(game, PanelId::Dialog_Config, "Repair");
}

// The longest of the notices that a damaged save brings, as the game words it: back to the last day of 2030.
GALLERY_SCREEN(DialogSaveFromCopy) {
    game.BootToMenu();
    ShowNotice(SaveNoticeText("LANG_Data_FromCopy", 1'924'948'800));
    game.RunFor(0.45s);
}

GALLERY_SCREEN(DialogCutscene) {
    Open(game, PanelId::Dialog_Cutscene);
    // The cover is held for a span of scaled time.
    Time::SetScale(0);
}

GALLERY_SCREEN(DialogSettings) {
    OpenAndTap(game, PanelId::Dialog_Config, "Music");
}

GALLERY_SCREEN(DialogSettingsLanguages) {
    OpenAndTap(game, PanelId::Dialog_Config, "Language");
}

GALLERY_SCREEN(DialogRate) {
    Open(game, PanelId::Dialog_GoRate);
}

GALLERY_SCREEN(DialogRateFeedback) {
    OpenAndTap(game, PanelId::Dialog_GoRate, "Star2");
}

GALLERY_SCREEN(DialogUpdate) {
    Open(game, PanelId::Dialog_GoUpdate);
}

GALLERY_SCREEN(DialogPrivacy) {
    Open(game, PanelId::Dialog_GDPR);
}

}  // namespace VeskGame
