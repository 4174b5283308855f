/*
 * Builds and lays out the tray of shapes. Setup makes one row for each shape of the play mode,
 * Refresh lets the base class fill the cells and then has Arrange size them, and RefreshSide moves
 * the grid to the side stored in the account. Switching sides changes only the grid's sorting, not
 * the order of ItemDatas, and Arrange relies on that order to find the next shape.
 */
#include "play/windows/WidgetShapeList.h"

#include <algorithm>

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/data/sql/Connection.h"
#include "play/levels/BattleProxy.h"
#include "runtime/scene/FieldList.h"
#include "runtime/ui/Grid.h"
#include "runtime/ui/HitBox.h"

namespace VeskGame {
namespace {

constexpr int MostInOneLine = 6;
constexpr Vec2 LargestCell{160, 164};

}  // namespace

REGISTER_COMPONENT(WidgetShapeList);

void WidgetShapeList::Fields(FieldList& fields) {
    WidgetGridList::Fields(fields);
    fields.Add("goLeftSideRoot", goLeftSideRoot);
    fields.Add("goRightSideRoot", goRightSideRoot);
    fields.Add("gridAlignLeft", gridAlignLeft);
    fields.Add("gridAlignRight", gridAlignRight);
    fields.Optional("goBtnSwitchRight", goBtnSwitchRight);
    fields.Optional("goBtnSwitchLeft", goBtnSwitchLeft);
    fields.Optional("goOpposite", goOpposite);
    fields.Add("room", room);
    fields.Add("cardMargin", cardMargin);
}

void WidgetShapeList::OnBegin() {
    WidgetGridList::OnBegin();
    OnClick(goBtnSwitchRight, this, [this] { SwitchSide(true); });
    OnClick(goBtnSwitchLeft, this, [this] { SwitchSide(false); });
}

void WidgetShapeList::Refresh() {
    WidgetGridList::Refresh();
    Arrange();
}

void WidgetShapeList::Setup() {
    ItemDatas.clear();
    for (const auto& record : GetProxy<BattleProxy>()->ModePlay->ParamDatas) {
        auto row = std::make_shared<WidgetShapeListItemData>();
        // The row shares the play mode's record instead of copying it.
        row->ParamData = record;
        ItemDatas.push_back(std::move(row));
    }
    RefreshSide();
}

void WidgetShapeList::Reset() {
    for (int index = 0; index < std::ssize(ItemDatas); ++index) {
        Row(index).IsDrop = false;
    }
    Refresh();
}

void WidgetShapeList::RefreshSide() {
    const auto account = GetProxy<AccountProxy>()->Account();
    // Without an account the tray stands on the left.
    const bool isRight = account && account->IsShapeListRight == 1;
    goLeftSideRoot->SetActive(!isRight);
    goRightSideRoot->SetActive(isRight);
    if (goOpposite) {
        // Taking the absolute value first makes repeated calls harmless: 300 becomes -300 on the
        // right, stays -300 on another refresh, and is 300 again on the left.
        goOpposite->position.x = std::abs(goOpposite->position.x) * (isRight ? -1.0f : 1.0f);
    }
    gridList->Owner().SetWorldPosition((isRight ? gridAlignRight : gridAlignLeft)->WorldPosition());
    gridList->pivot = isRight ? Side::Right : Side::Left;
    SortBy(isRight ? CustomSortRight : CustomSortLeft);
    gridList->Reposition();
}

void WidgetShapeList::SwitchSide(bool rightSide) {
    // A write that fails is let pass. RefreshSide reads the account again, so the tray follows
    // what the account holds and not the argument.
    Sql::MayGoUnwritten(
        GetProxy<AccountProxy>()->ChangeAccount([&](auto& account) { account.IsShapeListRight = rightSide ? 1 : 0; }));
    RefreshSide();
}

WidgetShapeListItemData& WidgetShapeList::Row(int index) const {
    // Throws when the index is out of range or the row is of another type.
    return dynamic_cast<WidgetShapeListItemData&>(*ItemDatas.at(index));
}

int WidgetShapeList::Remaining() const {
    int count = 0;
    for (int index = 0; index < std::ssize(ItemDatas); ++index) {
        count += Row(index).IsDrop ? 0 : 1;
    }
    return count;
}

bool WidgetShapeList::CustomSortLeft(const WidgetShapeListItemData& first, const WidgetShapeListItemData& second) {
    return first.ParamData->Index < second.ParamData->Index;
}

bool WidgetShapeList::CustomSortRight(const WidgetShapeListItemData& first, const WidgetShapeListItemData& second) {
    // Swapping the arguments keeps equal indices equal. Negating the result would call each of
    // them smaller than the other, which a sort must not be told.
    return CustomSortLeft(second, first);
}

void WidgetShapeList::Arrange() {
    const int remaining = Remaining();
    const int lines = remaining > MostInOneLine ? 2 : 1;
    // Rounds up: 7 shapes take 2 lines of 4 columns, and 6 take 1 line of 6. With none left, the
    // lower bound of 1 keeps the division of the room below from dividing by zero.
    const int columns = std::max(1, (remaining + lines - 1) / lines);
    gridList->columns = columns;
    gridList->cell = glm::min(room / Vec2(columns, lines), LargestCell);

    // Dropped shapes are taken to be the first rows, so with 10 rows and 7 remaining the next one
    // is row 3. Dropping out of row order would break this.
    const int next = static_cast<int>(ItemDatas.size()) - remaining;
    for (int index = next; index < std::ssize(ItemDatas); ++index) {
        dynamic_cast<WidgetShapeListItem&>(*ItemList[index]).Arrange(gridList->cell, index == next);
    }
    for (const auto& card : {goLeftSideRoot, goRightSideRoot}) {
        // With no shape left, columns is still 1, but the card shrinks to its margin. Both cards
        // are sized, so switching sides needs no new arrangement.
        card->size.x = cardMargin + gridList->cell.x * static_cast<float>(std::min(columns, remaining));
    }
}

}  // namespace VeskGame
