/*
 * Carries the life of a panel: showing, hiding, going back and the list of attached bars.
 * ShowPanel and HidePanel call the virtual hooks, which derived panels fill in.
 */
#include "core/ui/PanelBase.h"

#include <algorithm>

#include "core/ui/UIController.h"
#include "runtime/base/Log.h"
#include "runtime/scene/FieldList.h"
#include "runtime/ui/HitBox.h"

namespace VeskGame {

void PanelMetaInfo::Parse(const std::string& attachList) {
    MetaList.clear();
    for (const std::string& key : Split(attachList, '|')) {
        AddMeta(key);
    }
}

// Keeps the first place of a repeated key: "A|B|A" leaves A and then B.
void PanelMetaInfo::AddMeta(const std::string& key) {
    if (!IsContainMeta(key)) {
        MetaList.push_back(key);
    }
}

bool PanelMetaInfo::IsContainMeta(const std::string& key) const {
    return std::ranges::find(MetaList, key) != MetaList.end();
}

void PanelBase::Fields(FieldList& fields) {
    fields.Optional("goBtnBack", goBtnBack);
}

// A derived panel that overrides this must call it, or its back button stays unbound and IsStarted
// false.
void PanelBase::OnBegin() {
    OnClick(goBtnBack, this, &PanelBase::OnBtnBackClick);
    IsStarted = true;
}

void PanelBase::DestroyPanel() {
    Owner().Destroy();
}

void PanelBase::BackToPrevPanel() {
    ClosePanel();
}

void PanelBase::ShowPanel() {
    Owner().SetActive(true);
    Log::Info("进入页面={}", NameOf(PanelId));
    OnShow();
    Refresh();
}

void PanelBase::HidePanel() {
    // OnClose runs while the object has not yet been deactivated by this call.
    OnClose();
    Owner().SetActive(false);
}

bool PanelBase::IsBelong(VeskGame::PanelId window) const {
    return MetaInfo.BelongPanel && MetaInfo.BelongPanel->PanelId == window;
}

}  // namespace VeskGame
