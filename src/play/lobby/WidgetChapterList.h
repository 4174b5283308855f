#pragma once

#include "core/ui/lists/WidgetGridList.h"
#include "play/lobby/WidgetChapterListItem.h"

namespace VeskGame {

/// The column of tiles into which the level select divides the normal chapter.
class WidgetChapterList : public WidgetGridList {
public:
    void OnBegin() override;
    void Refresh() override;

    void SetupChapter(TableConsts::GateTypes gateType, const std::string& chapterId);

private:
    static bool CustomSortChapter(const WidgetChapterListItemData& left, const WidgetChapterListItemData& right);
    void ScrollScreenToChapter();
};

}  // namespace VeskGame
