#pragma once

#include "core/common/TableConsts.h"
#include "core/ui/lists/WidgetGridItem.h"
#include "play/lobby/LevelPreview.h"

namespace VeskGame {

class Label;

/// A group of consecutive levels of one chapter, from the first to the last.
struct WidgetChapterListItemData : WidgetGridData {
    static std::shared_ptr<WidgetChapterListItemData> Create(TableConsts::GateTypes gateType, std::string chapterId,
                                                             int levelStart, int levelEnd);

    /// The stars won in these levels and those that can be, as "17/30".
    std::string StarText() const;

    TableConsts::GateTypes GateType{};
    std::string ChapterId;
    int LevelStart = 0;
    int LevelEnd = 0;
};

/// The tile of a group of levels. Once it has a picture it is not drawn again.
class WidgetChapterListItem : public WidgetGridItemOf<WidgetChapterListItemData> {
public:
    void Fields(FieldList& fields) override;
    void OnBegin() override;

private:
    void Fill(WidgetChapterListItemData& row) override;
    void OnBtnChapterClick();

    Ref<Object> goBtnChapter;
    Ref<Label> labelRangeStart;
    Ref<Label> labelRangeEnd;
    Ref<Label> labelStar;
    Ref<Label> labelLock;
    Ref<Object> goUnlock;
    Ref<Object> goLock;
    LevelPreview preview;
};

}  // namespace VeskGame
