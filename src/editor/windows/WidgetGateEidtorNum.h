#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editor/windows/WidgetLevelEditorList.h"

namespace VeskGame {

class PopupList;
class TextInput;
class Toggle;

/// The level page, which lists a chapter's levels and opens, creates, moves and deletes them.
class WidgetGateEidtorNum : public WidgetBase {
public:
    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void Refresh() override { RefreshUI(); }
    void ShowAndRefresh();

    /// 0 is the normal chapter, and the extra ones follow.
    static std::string GetChapterIdByIndex(int index);

    Ref<WidgetLevelEditorList> LevelList;

private:
    struct Range {
        int first = 1;
        int last = 0;
    };

    void RefreshUI();
    void RefreshReadUI();
    void RefreshGateTypeToggle();
    void RefreshLevelRange();
    void RefreshOpen();
    void RefreshMove();
    void RefreshMoveToggle();
    void RefreshDelete();
    void SteupMoveChapter();
    void SetupLevel();
    void RefreshLevel();
    /// The levels that the range popup asks for, after making its chapter the current one.
    std::optional<Range> SelectRange();
    static bool CustomSortLevel(const WidgetLevelEditorListItemData& left, const WidgetLevelEditorListItemData& right);

    void OnGateListChanged();
    void OnBtnOpenClick();
    void OnBtnMoveClick();
    void OnBtnDeleteClick();

    std::vector<Ref<Toggle>> gateTypeToggles;
    Ref<PopupList> gatePopupList;
    Ref<Label> labelTotal;
    Ref<TextInput> inputOpenLevel;
    Ref<Object> goBtnOpen;
    Ref<PopupList> moveFromPopupList;
    Ref<PopupList> moveToPopupList;
    Ref<TextInput> inputMoveFrom;
    Ref<TextInput> inputMoveTo;
    std::vector<Ref<Toggle>> moveToggles;
    Ref<Object> goBtnMove;
    Ref<Object> goMoveTip;
    Ref<TextInput> inputDeleteLevel;
    Ref<Object> goBtnDelete;
    Ref<Object> goDeleteTip;
    Ref<Object> goBtnNew;
    Ref<Object> goLevelListTemplate;

    /// A success that the next refresh shows, once.
    bool IsMoved = false;
    bool IsDeleted = false;
    bool IsFront = false;
    std::string PrevPopupItem;
};

}  // namespace VeskGame
