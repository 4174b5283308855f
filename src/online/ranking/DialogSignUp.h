#pragma once

#include <string>
#include <vector>

#include "core/ui/DialogBase.h"

namespace VeskGame {

class Sprite;
class TextInput;
class Toggle;
class WidgetSelectCountry;
class WidgetSelectHeadIcon;

/// Collects the profile with which the player joins the ranking.
class DialogSignUp : public DialogBase {
public:
    DialogSignUp() : DialogBase(PanelId::Dialog_SignUp) {}

    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void OnShow() override;
    void Refresh() override;

    bool IsNameValid() const;

private:
    void RefreshGender();
    void SetNickName(const std::string& name) { NickName = name; }
    void OnNameEdited(const std::string& name);
    /// The rule reads as a hint until the name that the player typed, or tried to submit, breaks it.
    void RefreshNameRule();
    void SetCountry(const std::string& code);
    void SetHeadIcon(const std::string& code);
    void OnBtnCountryClick();
    void OnBtnHeadIconClick();
    void OnBtnGenderClick(const Object& clicked);
    void OnBtnSubmitClick();

    Ref<TextInput> inputName;
    Ref<Object> goIsErrorTipName;
    Ref<Object> goIsDoneTipName;
    Ref<Object> goNameRuleHint;
    Ref<Object> goNameRuleBroken;
    /// Whether the player has typed or submitted since the dialog was shown: a name they did not type breaks no rule.
    bool isNameEdited = false;
    Ref<Sprite> spriteCountry;
    Ref<Object> goBtnCountry;
    Ref<WidgetSelectCountry> selectCountry;
    Ref<Sprite> spriteHeadIcon;
    Ref<Object> goBtnHeadIcon;
    Ref<WidgetSelectHeadIcon> selectHeadIcon;
    /// Female, then male.
    std::vector<Ref<Toggle>> genderList;
    Ref<Object> goBtnSubmit;

    std::string NickName;
    std::string Country;
    int Gender = 0;
    std::string HeadIcon;
};

}  // namespace VeskGame
