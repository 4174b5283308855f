#pragma once

#include <optional>

#include "core/ui/lists/WidgetGridList.h"
#include "play/lobby/WidgetChapterListItem.h"
#include "play/lobby/WidgetLevelListItem.h"

namespace VeskGame {

class ProgressBar;

/// The grid of a group's levels under a header with its progress, for the level select and the extra chapters.
class WidgetLevelList : public WidgetGridList {
public:
    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void Refresh() override;
    void OnLayout() override;

    /// Makes a row for each level of the group, and shows them.
    void SetupLevel(const WidgetChapterListItemData& chapter);

    std::optional<WidgetChapterListItemData> ChapterData;

private:
    static bool CustomSortLevel(const WidgetLevelListItemData& left, const WidgetLevelListItemData& right);

    Ref<Object> goBtnBack;
    Ref<Label> labelRange;
    Ref<Label> labelStar;
    Ref<ProgressBar> progressBar;
    Ref<Label> labelProgress;
};

}  // namespace VeskGame
