#pragma once

#include "core/ui/lists/WidgetGridList.h"
#include "play/windows/WidgetShapeListItem.h"

namespace VeskGame {

/// The tray: the shapes still to be dropped, at the side of the screen that the player chose.
class WidgetShapeList : public WidgetGridList {
public:
    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void Refresh() override;

    /// Takes its rows from the level that is being played.
    void Setup();
    /// Shows every shape again.
    void Reset();
    void RefreshSide();
    void SwitchSide(bool rightSide);

    /// Rows are in the order of dropping, whichever way they are shown.
    WidgetShapeListItemData& Row(int index) const;
    int Remaining() const;

    static bool CustomSortLeft(const WidgetShapeListItemData& first, const WidgetShapeListItemData& second);
    static bool CustomSortRight(const WidgetShapeListItemData& first, const WidgetShapeListItemData& second);

private:
    /// Shares the room out among the remaining shapes, in two lines when one would be too tight.
    void Arrange();

    /// The two cards, which are `cardMargin` wider than the shapes on them.
    Ref<Object> goLeftSideRoot;
    Ref<Object> goRightSideRoot;
    Ref<Object> gridAlignLeft;
    Ref<Object> gridAlignRight;
    Ref<Object> goBtnSwitchRight;
    Ref<Object> goBtnSwitchLeft;
    /// Laid out for a tray on the left; it moves to the other side when the tray does.
    Ref<Object> goOpposite;
    /// The most that the shapes may take up together.
    Vec2 room{0};
    float cardMargin = 0;
};

}  // namespace VeskGame
