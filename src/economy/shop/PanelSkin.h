#pragma once

#include "core/common/TableConsts.h"
#include "core/ui/PanelBase.h"
#include "core/ui/lists/WidgetGridList.h"

namespace VeskGame {

class Label;
struct Message;

/// The skins of one kind.
class WidgetSkinList : public WidgetGridList {
public:
    void Fields(FieldList& fields) override;

    TableConsts::SkinTypes skinType{};
};

/// The window in which themes, backgrounds and faces are bought and worn.
class PanelSkin : public PanelBase {
public:
    PanelSkin() : PanelBase(PanelId::Window_Skin) {}

    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void Refresh() override;

private:
    static void RefreshList(WidgetSkinList& list);
    void RefreshStars();
    void OnSkinChanged(const Message& message);

    Ref<WidgetSkinList> themeList;
    Ref<WidgetSkinList> bgList;
    Ref<WidgetSkinList> faceList;
    /// The stars that can be spent, which the resource bar does not show.
    Ref<Label> labelStarBalance;
};

}  // namespace VeskGame
