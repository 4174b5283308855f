#pragma once

#include <string>
#include <string_view>

#include "core/ui/lists/WidgetGridList.h"
#include "runtime/base/Callback.h"

namespace VeskGame {

class Sprite;
struct Message;

/// One choice of a picker.
struct WidgetCodeListItemData : WidgetGridData {
    /// Also the name of its sprite.
    std::string ItemCode;
    bool IsSelected = false;
};

/// Shows one choice of a picker, and announces itself on the bus when it is tapped.
class WidgetCodeListItem : public WidgetGridItemOf<WidgetCodeListItemData> {
public:
    explicit WidgetCodeListItem(std::string_view selectMessage) : selectMessage(selectMessage) {}

    void Fields(FieldList& fields) override;
    void OnBegin() override;

private:
    void Fill(WidgetCodeListItemData& row) override;

    std::string_view selectMessage;
    Ref<Sprite> itemSprtie;
    Ref<Object> itemSelected;
    Ref<Object> goBtnSelect;
};

/// The body of both pickers: a grid of pictures whose codes count up from 1, of which the player confirms one.
class WidgetSelectCode : public WidgetBase {
public:
    WidgetSelectCode(int itemCount, std::string_view selectMessage)
        : itemCount(itemCount), selectMessage(selectMessage) {}

    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void Refresh() override;

    using WidgetBase::Show;
    void Show(std::string inputCode, Callback<const std::string&> onSubmit);

private:
    /// The row of the picture with that number, with its code.
    virtual std::shared_ptr<WidgetCodeListItemData> MakeRow(int number) const = 0;

    void ScrollToSelection();
    void OnItemSelected(const Message& message);
    void OnBtnOkClick();

    int itemCount;
    std::string_view selectMessage;
    Ref<WidgetGridList> list;
    Ref<Object> goBtnOk;
    /// Closes the picker without a choice.
    Ref<Object> goBtnBack;
    Callback<const std::string&> OnSubmit;
    std::string InputCode;
};

}  // namespace VeskGame
