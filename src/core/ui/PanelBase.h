#pragma once

#include <any>
#include <string>
#include <vector>

#include "core/ui/PanelId.h"
#include "runtime/scene/Object.h"

namespace VeskGame {

class PanelBase;

/// What ties a window and its attached bars together.
struct PanelMetaInfo {
    /// Takes the keys from a text that separates them with "|".
    void Parse(const std::string& attachList);
    void AddMeta(const std::string& key);
    bool IsContainMeta(const std::string& key) const;

    /// Of a bar: the window that it was last shown for.
    Ref<PanelBase> BelongPanel;
    /// Of a window: the keys of its bars, in the order in which they are shown.
    std::vector<std::string> MetaList;
};

/// The base of every window, attached bar and dialog. A new panel's first `OnShow` and `Refresh` precede its `OnBegin`.
class PanelBase : public Component {
public:
    explicit PanelBase(VeskGame::PanelId id) : PanelId(id) {}

    void Fields(FieldList& fields) override;
    void OnBegin() override;

    virtual void OnShow() {}
    /// Runs at every window switch that leaves the panel out, whether it was shown or not.
    virtual void OnClose() {}
    virtual void Refresh() {}
    virtual void DestroyPanel();
    /// What the back button does.
    virtual void BackToPrevPanel();

    void ShowPanel();
    void HidePanel();
    void SetMetaInfo(const std::string& attachList) { MetaInfo.Parse(attachList); }
    bool IsBelong(VeskGame::PanelId window) const;

    /// The data that the panel was opened with, or null when there is none of that type.
    template <class T>
    const T* DataAs() const {
        return std::any_cast<T>(&PanelData);
    }

    PanelMetaInfo MetaInfo;
    const VeskGame::PanelId PanelId;
    std::any PanelData;
    bool IsStarted = false;

protected:
    Ref<Object> goBtnBack;

private:
    void OnBtnBackClick() { BackToPrevPanel(); }
};

}  // namespace VeskGame
