/*
 * Declares the main menu panel, whose methods fall into three groups that refresh separately: the
 * DLC entry, the daily bonus mark and the bonus chest.
 */
#pragma once

#include "core/ui/PanelBase.h"

namespace VeskGame {

class AdsItemBase;
class Label;

/// The main menu.
class PanelLogin : public PanelBase {
public:
    PanelLogin() : PanelBase(PanelId::Window_Login) {}

    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void Refresh() override;

private:
    void BindButtons();
    void RefreshDLC();
    void RefreshDailyBonusTip();
    // Runs the same check as Refresh, so a change of the bonus while the menu is up can also open
    // its dialog.
    void OnDailyBonusChanged() { RefreshDailyBonusTip(); }

    void RefreshBonusChain();
    void RunBonusChainTimer();
    // The timer's handler; it decides afresh at each timeout.
    void OnBonusChainEnable() { RefreshBonusChain(); }
    void OnBtnBonusChainClick();
    void AdsResult(const AdsItemBase& ad);

    Ref<Object> goBtnDLC;
    Ref<Object> goDLCLock;
    Ref<Object> goDLCUnlock;
    Ref<Object> goDLCUnlockTip;
    Ref<Label> labelDLCStar;
    Ref<Object> goBtnPlay;
    Ref<Object> goBtnLevel;
    Ref<Object> goBtnBuilding;
    Ref<Object> goBtnShop;
    Ref<Object> goBtnSkin;
    Ref<Object> goBtnRanking;
    Ref<Object> goBtnEditor;
    Ref<Object> goBtnConfig;
    /// Carries the chest's timer, which must run while the chest itself is hidden.
    Ref<Object> goRootBonusChain;
    // Hidden from a click until a timeout or an unfinished ad has it checked again.
    Ref<Object> goBtnBonusChain;
    Ref<Object> goBtnPrivacy;
    Ref<Label> labelVersion;
    Ref<Object> goBtnDailyBonus;
    Ref<Object> goDailyBonusTip;
};

}  // namespace VeskGame
