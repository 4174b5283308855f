/*
 * Splits a chapter into tiles of consecutive levels and scrolls to the one with the player's
 * latest unlocked level. Setup stores the chapter in the lobby proxy and builds the tile data;
 * scrolling later reads the chapter back from there, so setup has to come first. The group size
 * comes from the same setting that LevelProgress uses to count pages, which keeps tile numbers and
 * pages in step.
 */
#include "play/lobby/WidgetChapterList.h"

#include <algorithm>

#include "core/app/DataProxyManager.h"
#include "core/common/GlobalVariables.h"
#include "core/events/WidgetTimer.h"
#include "play/levels/BattleProxy.h"
#include "play/lobby/LobbyProxy.h"
#include "runtime/base/Log.h"
#include "runtime/scene/ComponentRegistry.h"
#include "runtime/ui/Grid.h"
#include "runtime/ui/ScrollView.h"

namespace VeskGame {

REGISTER_COMPONENT(WidgetChapterList);

void WidgetChapterList::OnBegin() {
    WidgetGridList::OnBegin();
    SetupChapter(TableConsts::GateTypes::Normal, TableConsts::DefaultChapterIdNormal);
    // Refresh is deferred through the timer, after the tile data has been set up.
    DelayDoAction(Owner(), Bind(this, &WidgetChapterList::Refresh), 0);
}

void WidgetChapterList::Refresh() {
    // Until the list has started it is just shown, with no refresh or scrolling.
    if (!IsStarted) {
        Log::Info("首次进入章节列表");
        Show();
        return;
    }
    Log::Info("刷新章节列表");
    WidgetGridList::Refresh();
    ScrollScreenToChapter();
}

void WidgetChapterList::SetupChapter(TableConsts::GateTypes gateType, const std::string& chapterId) {
    Log::Info("加载章节列表");
    LobbyProxy& lobby = *GetProxy<LobbyProxy>();
    lobby.GateType = gateType;
    lobby.ChapterId = chapterId;

    const int total = GetProxy<BattleProxy>()->GetTotalLevel(gateType, chapterId);
    const int group = Settings().PreviewLevelBattle;
    ItemDatas.clear();
    // With 25 levels in groups of 10 the tiles are 1-10, 11-20 and 21-25, the last one cut off at
    // the total. A chapter without levels gets no tiles. The group size must be above zero, or the
    // loop would not advance.
    for (int first = 1; first <= total; first += group) {
        const int last = std::min(first + group - 1, total);
        ItemDatas.push_back(WidgetChapterListItemData::Create(gateType, chapterId, first, last));
    }
    const std::string rest = total % group > 0 ? fmt::format(" 最后一章关卡数={}", total % group) : "";
    Log::Info("章节数={} 每一章关卡数={}{}", ItemDatas.size(), group, rest);
    SortBy(&CustomSortChapter);
}

bool WidgetChapterList::CustomSortChapter(const WidgetChapterListItemData& left,
                                          const WidgetChapterListItemData& right) {
    return left.LevelStart < right.LevelStart;
}

void WidgetChapterList::ScrollScreenToChapter() {
    const LobbyProxy& lobby = *GetProxy<LobbyProxy>();
    const int tile = GetProxy<BattleProxy>()->GetNormalUnlockChapterNum(lobby.GateType, lobby.ChapterId);
    // Tile numbers start at 1, so the first needs no scrolling; tile 3 with cells 200 high gives
    // 400.
    const float distance = gridList->cell.y * static_cast<float>(tile - 1);
    // The move is relative, so without this reset repeated refreshes would add up their distances.
    ResetPosition();
    goContent->GetComponent<ScrollView>()->MoveRelative({0, distance});
    Log::Info("chapter={} 滚动距离={}", tile, distance);
}

}  // namespace VeskGame
