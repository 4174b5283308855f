/*
 * Fills one cell of the level grid and opens its level when the cell is pressed. Both `Fill` and
 * the click handler look the level up in `GateEditorProxy` by chapter and number, and both cope
 * with a level that it does not find: the cell hides itself, and the press only writes a log line.
 */
#include "editor/windows/WidgetLevelEditorList.h"

#include "core/app/DataProxyManager.h"
#include "editor/levels/GateEditorProxy.h"
#include "play/levels/BattleProxy.h"
#include "runtime/base/EnumNames.h"
#include "runtime/base/Log.h"
#include "runtime/scene/FieldList.h"
#include "runtime/ui/HitBox.h"
#include "runtime/ui/Label.h"

namespace VeskGame {

REGISTER_COMPONENT(WidgetLevelEditorList);
REGISTER_COMPONENT(WidgetLevelEditorListItem);

void WidgetLevelEditorListItem::Fields(FieldList& fields) {
    fields.Add("goBtnLevel", goBtnLevel);
    fields.Add("labelLevel", labelLevel);
    preview.Fields(fields);
}

void WidgetLevelEditorListItem::OnBegin() {
    WidgetBase::OnBegin();
    OnClick(goBtnLevel, this, &WidgetLevelEditorListItem::OnBtnLevelClick);
}

void WidgetLevelEditorListItem::Fill(WidgetLevelEditorListItemData& row) {
    const auto gate = GetProxy<GateEditorProxy>()->GetGate(row.ChapterId, row.Num);
    if (!gate) {
        Hide();
        return;
    }
    // The preview gets the shapes of both layouts in one list, `OrderFixed` first. A layout that
    // does not parse adds nothing, so the other one is still drawn.
    ShapeParamDatas shapes;
    for (const std::string& layout : {gate->OrderFixed, gate->OrderCand}) {
        const auto records = BattleProxy::ParseShapeDatas(layout).value_or(ShapeParamDatas());
        shapes.insert(shapes.end(), records.begin(), records.end());
    }
    preview.Show(shapes);
    labelLevel->SetText(std::to_string(row.Num));
}

void WidgetLevelEditorListItem::OnBtnLevelClick() {
    GateEditorProxy& editor = *GetProxy<GateEditorProxy>();
    const int num = GetItemData()->Num;
    const std::string level = fmt::format("{} chapterId={} {}", NameOf(editor.CurrGateType), editor.CurrChapterId, num);
    if (const auto gate = editor.GetGate(editor.CurrChapterId, num)) {
        Log::Info("打开关卡成功 gateType={}", level);
        editor.OpenLevel(*gate);
    } else {
        Log::Info("打开关卡失败,未找到关卡数据 gateType={}", level);
    }
}

}  // namespace VeskGame
