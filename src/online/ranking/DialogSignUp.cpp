/*
 * Lets the player edit a copy of the profile and writes it to the account on submit. OnShow fills
 * the copy from the account, with defaults for what is missing, and Refresh brings it to the
 * screen. The selectors and toggles change only the copy. A valid submit saves the account first
 * and then tells the RankingProxy, which builds its sign-up request from the saved data.
 */
#include "online/ranking/DialogSignUp.h"

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/services/ToolAudio.h"
#include "core/ui/Fades.h"
#include "online/ranking/RankingProxy.h"
#include "online/ranking/WidgetSelectCountry.h"
#include "online/ranking/WidgetSelectHeadIcon.h"
#include "runtime/base/Log.h"
#include "runtime/base/Random.h"
#include "runtime/base/Strings.h"
#include "runtime/graphics/Sprite.h"
#include "runtime/graphics/TextBlock.h"
#include "runtime/scene/FieldList.h"
#include "runtime/ui/TextInput.h"
#include "runtime/ui/Toggle.h"

namespace VeskGame {
namespace {

constexpr int Male = 1;
constexpr int Female = 2;

std::string RandomHeadIcon() {
    return WidgetSelectHeadIcon::CodeOf(Random::Shared().Below(WidgetSelectHeadIcon::CodeCount) + 1);
}

}  // namespace

REGISTER_COMPONENT(DialogSignUp);

void DialogSignUp::Fields(FieldList& fields) {
    DialogBase::Fields(fields);
    fields.Add("inputName", inputName);
    fields.Add("goIsErrorTipName", goIsErrorTipName);
    fields.Add("goIsDoneTipName", goIsDoneTipName);
    // The two rule objects are optional, so a layout without them still loads.
    fields.Optional("goNameRuleHint", goNameRuleHint);
    fields.Optional("goNameRuleBroken", goNameRuleBroken);
    fields.Add("spriteCountry", spriteCountry);
    fields.Add("goBtnCountry", goBtnCountry);
    fields.Add("selectCountry", selectCountry);
    fields.Add("spriteHeadIcon", spriteHeadIcon);
    fields.Add("goBtnHeadIcon", goBtnHeadIcon);
    fields.Add("selectHeadIcon", selectHeadIcon);
    fields.Add("genderList", genderList);
    fields.Add("goBtnSubmit", goBtnSubmit);
}

void DialogSignUp::OnBegin() {
    DialogBase::OnBegin();
    // Typing goes through OnNameEdited, which also marks the name as edited; the submit event of
    // the input only stores the text.
    inputName->onChange.Add(Bind(this, &DialogSignUp::OnNameEdited));
    inputName->onSubmit.Add(Bind(this, &DialogSignUp::SetNickName));
    OnClick(goBtnCountry, this, &DialogSignUp::OnBtnCountryClick);
    OnClick(goBtnHeadIcon, this, &DialogSignUp::OnBtnHeadIconClick);
    // The toggles share one handler, which tells them apart by the object that was clicked.
    for (const Ref<Toggle>& toggle : genderList) {
        OnClick(toggle->Owner(), this, &DialogSignUp::OnBtnGenderClick);
    }
    OnClick(goBtnSubmit, this, &DialogSignUp::OnBtnSubmitClick);
}

void DialogSignUp::OnShow() {
    // Without an account an empty one stands in, so the defaults below apply to every field but
    // the name.
    const auto account = GetProxy<AccountProxy>()->Account().value_or(ClientRWTableAccount());
    NickName = account.NickName;
    Country = account.Country.empty() ? WidgetSelectCountry::CodeOf(1) : account.Country;
    // 0 means that no gender was chosen yet.
    Gender = account.Gender == 0 ? Female : account.Gender;
    HeadIcon = account.HeadIcon.empty() ? RandomHeadIcon() : account.HeadIcon;
    isNameEdited = false;
}

void DialogSignUp::Refresh() {
    // This must come before the validity checks below, because IsNameValid reads the text of the
    // input and not NickName.
    inputName->SetText(NickName);
    spriteCountry->SetSpriteName(Country);
    spriteHeadIcon->SetSpriteName(HeadIcon);
    RefreshGender();
    goIsErrorTipName->SetActive(!IsNameValid());
    goIsDoneTipName->SetActive(IsNameValid());
    RefreshNameRule();
}

void DialogSignUp::OnNameEdited(const std::string& name) {
    SetNickName(name);
    isNameEdited = true;
    RefreshNameRule();
}

void DialogSignUp::RefreshNameRule() {
    // An empty name on a freshly shown dialog is invalid but not yet reported as broken; it is
    // after the first edit or submit.
    const bool isBroken = isNameEdited && !IsNameValid();
    SetActive(goNameRuleHint, !isBroken);
    SetActive(goNameRuleBroken, isBroken);
}

// A character that no font draws would show as a box, here and in the lists of all other players.
bool DialogSignUp::IsNameValid() const {
    const std::string& typed = inputName->Text();
    const std::string name = WithoutBlanks(typed);
    // A name of blanks only is empty here and fails, and so does "a:b". The font check compares
    // the text as typed, blanks included: if any character is lost, the two differ.
    return !name.empty() && name.find_first_of(":\"\\/'") == std::string::npos && TextBlock::Drawable(typed) == typed;
}

void DialogSignUp::RefreshGender() {
    // The indices below need exactly two toggles; with any other number the error is logged and
    // nothing is changed.
    if (genderList.size() != 2) {
        Log::Error("未指定性别ui错误！{}", genderList.size());
        return;
    }
    // The first toggle is on for every value but Male, so exactly one of the two is on whatever
    // the account holds.
    genderList[0]->SetValue(Gender != Male);
    genderList[1]->SetValue(Gender == Male);
}

void DialogSignUp::SetCountry(const std::string& code) {
    Country = code;
    spriteCountry->SetSpriteName(code);
}

void DialogSignUp::SetHeadIcon(const std::string& code) {
    HeadIcon = code;
    spriteHeadIcon->SetSpriteName(code);
}

void DialogSignUp::OnBtnCountryClick() {
    selectCountry->Show(Country, Bind(this, &DialogSignUp::SetCountry));
}

void DialogSignUp::OnBtnHeadIconClick() {
    selectHeadIcon->Show(HeadIcon, Bind(this, &DialogSignUp::SetHeadIcon));
}

void DialogSignUp::OnBtnGenderClick(const Object& clicked) {
    // Compares addresses, so it must be the very object of the second toggle. The size is tested
    // first to keep the index in range.
    Gender = genderList.size() > 1 && &genderList[1]->Owner() == &clicked ? Male : Female;
    RefreshGender();
}

void DialogSignUp::OnBtnSubmitClick() {
    // Set before Refresh, so that an untouched empty name now shows the broken rule.
    isNameEdited = true;
    Refresh();
    if (!IsNameValid()) {
        ToolAudio::PlaySound("Deny");
        ReplayTween(goIsErrorTipName);
        return;
    }
    // Only these four fields are written, so the credentials in the account stay as they are.
    const auto takeProfile = [this](ClientRWTableAccount& account) {
        account.NickName = NickName;
        account.Country = Country;
        account.Gender = Gender;
        account.HeadIcon = HeadIcon;
    };
    // If the change is not saved, no request is sent and the dialog stays open with the player's
    // input.
    if (GetProxy<AccountProxy>()->ChangeAccount(takeProfile)) {
        GetProxy<RankingProxy>()->OnSignUpDialogSubmit();
        CloseDialog(PanelId);
    }
}

}  // namespace VeskGame
