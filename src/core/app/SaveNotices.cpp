#include "core/app/SaveNotices.h"

#include <ctime>

#include "core/data/DBManager.h"
#include "core/services/ToolLang.h"
#include "core/ui/Notices.h"
#include "core/ui/UIController.h"
#include "runtime/scene/ComponentRegistry.h"
#include "runtime/scene/Stage.h"

namespace VeskGame {

REGISTER_COMPONENT(SaveNotices);

namespace {

std::string DayOf(std::int64_t seconds) {
    const std::time_t time = seconds;
    std::tm local{};
    localtime_r(&time, &local);
    return Localization::Current().Date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace

void SaveNotices::OnTick() {
    Saves& saves = DBManager::Instance().SaveLife();
    const bool isAtMenu = IsPanelOpening(PanelId::Window_Login);
    if (isAtMenu || IsPanelOpening(PanelId::Window_Battle)) {
        if (const auto notice = saves.TakeNotice()) {
            ShowNotice(SaveNoticeText(*notice, saves.CopyMade()));
        }
    }
    // A write refused while the game starts is told on the first screen of the start, which need not be the menu: a
    // battle or an offer shown before it. Later battles wait for their win window.
    const bool isAtWin = IsPanelOpening(PanelId::Window_GameWin);
    isStartOver = isStartOver || isAtMenu || isAtWin;
    const bool isAtFirstScreen =
        !isStartOver && (IsPanelOpening(PanelId::Window_Battle) || IsPanelOpening(PanelId::Dialog_Subscription1) ||
                         IsPanelOpening(PanelId::Dialog_Subscription2));
    const bool isAtRest = (isAtMenu || isAtWin || isAtFirstScreen) && !IsPanelOpening(PanelId::Dialog_Confirm);
    if (isAtRest && !isRefusalTold && (SaveDB().WasEverRefused() || ProgressDB().WasEverRefused())) {
        isRefusalTold = true;
        ShowNotice(ToolLang::GetMsg("LANG_Data_NotSaved"));
    }
}

std::string SaveNoticeText(const std::string& key, std::optional<std::int64_t> copyMade) {
    // Going back to a moment keeps what was paid for since, which the player is told as well.
    return copyMade ? fmt::format("{} {}", ToolLang::GetMsg(key, DayOf(*copyMade)),
                                  ToolLang::GetMsg("LANG_Data_PurchasesKept"))
                    : ToolLang::GetMsg(key);
}

void ShowNotSavedNotice(Callback<> onClosed) {
    if (auto* notices = Stage::Current().FindComponent<SaveNotices>()) {
        notices->NoteRefusalTold();
    }
    ShowNotice(ToolLang::GetMsg("LANG_Data_NotSaved"), std::move(onClosed));
}

}  // namespace VeskGame
