/*
 * Leads the player through a cloud save or load. A button asks for confirmation, Start records the
 * operation in the shared CloudArchive and sets it going, and from then on the bus messages drive
 * the dialogs. Tips and results all use the same confirm dialog. Messages are dropped while the
 * widget is hidden.
 */
#include "online/cloud/WidgetCloudSave.h"

#include "core/events/MessageBus.h"
#include "core/services/ToolLang.h"
#include "core/ui/Notices.h"
#include "core/ui/UIController.h"
#include "online/platform/ToolCrossPlatform.h"
#include "runtime/base/Log.h"
#include "runtime/scene/Application.h"
#include "runtime/scene/FieldList.h"
#include "runtime/ui/HitBox.h"

namespace VeskGame {
namespace {

void OpenLater(std::string text, const Callback<bool>& onOk, const Callback<bool>& onBack) {
    // Both buttons depend on onOk alone: given without onBack, as in ShowResult, it still shows
    // the two of them.
    const bool hasButtons = static_cast<bool>(onOk);
    OpenDialogLater(PanelId::Dialog_Confirm,
                    ConfirmDialogData::Create(ToolLang::GetMsg(ToolLang::LANG_Notice), std::move(text), onOk, onBack,
                                              hasButtons, hasButtons));
}

/// A tip has no buttons, and stays until the next step replaces it.
void ShowTip(const char* key) {
    OpenLater(ToolLang::GetMsg(key), nullptr, nullptr);
}

void ShowResult(std::string text) {
    OpenLater(
        std::move(text), [](bool) { CloseDialog(PanelId::Dialog_Confirm); }, nullptr);
}

}  // namespace

REGISTER_COMPONENT(WidgetCloudSave);

void WidgetCloudSave::Fields(FieldList& fields) {
    fields.Add("goBtnSave", goBtnSave);
    fields.Add("goBtnLoad", goBtnLoad);
}

// Bind lets handlers with and without a Message parameter share this one wrapper. The handler is a
// template argument, so each one yields a distinct member function that AddAction can take.
template <auto Handler>
void WidgetCloudSave::WhileShown(const Message& message) {
    if (Owner().IsActiveInHierarchy()) {
        Bind(this, Handler)(message);
    }
}

void WidgetCloudSave::OnBegin() {
    using Self = WidgetCloudSave;
    WidgetBase::OnBegin();
    // Taken once and shared, so the OpCode written in Start is the one that the service reads in
    // ShowSelectUI.
    CloudArchive = ToolCrossPlatform::Instance()->UtilBackend->CloudArchive;
    OnClick(goBtnSave, this, [this] { Confirm(ToolLang::LANG_Cloud_SaveConfirm, SaveOpCode::Save); });
    OnClick(goBtnLoad, this, [this] { Confirm(ToolLang::LANG_Cloud_LoadConfirm, SaveOpCode::Load); });
    AddAction(AppActionId::CLOUD_AUTH_CHANGED, this, &Self::WhileShown<&Self::OnAuthChanged>);
    AddAction(AppActionId::CLOUD_SAVE_CHANGED, this, &Self::WhileShown<&Self::OnSaveChanged>);
    AddAction(AppActionId::CLOUD_LOAD_CHANGED, this, &Self::WhileShown<&Self::OnLoadChanged>);
    AddAction(AppActionId::CLOUD_DELETE_CHANGED, this, &Self::WhileShown<&Self::OnDeleteChanged>);
    AddAction(AppActionId::CLOUD_OP_DOING_CHANGED, this, &Self::WhileShown<&Self::OnOpDoing>);
    AddAction(AppActionId::CLOUD_OP_DONE_CHANGED, this, &Self::WhileShown<&Self::OnOpDone>);
    AddAction(AppActionId::CLOUD_ERROR, this, &Self::WhileShown<&Self::OnError>);
}

void WidgetCloudSave::Confirm(const char* questionKey, SaveOpCode operation) {
    AskConfirm(ToolLang::GetMsg(questionKey), Bind(this, [this, operation] { Start(operation); }));
}

void WidgetCloudSave::Start(SaveOpCode operation) {
    // This must come first, because both OnOpDoing and ShowSelectUI choose what to do by OpCode.
    CloudArchive->OpCode = operation;
    OnOpDoing();
    if (CloudArchive->Authenticated()) {
        CloudArchive->ShowSelectUI();
    } else {
        // The tip is shown before Authenticate, which may announce its success from within the
        // call, as the base class does. In the other order this tip could cover what OnAuthChanged
        // shows.
        ShowTip(ToolLang::LANG_Cloud_Logining);
        CloudArchive->Authenticate();
    }
}

void WidgetCloudSave::OnAuthChanged() {
    ShowTip(ToolLang::LANG_Cloud_Login_Done);
    // Picks up the operation that Start left in OpCode, so the player need not press the button
    // again after logging in.
    CloudArchive->ShowSelectUI();
}

void WidgetCloudSave::OnSaveChanged() {
    ShowResult(ToolLang::GetMsg(ToolLang::LANG_Cloud_Save_Done));
}

void WidgetCloudSave::OnLoadChanged() {
    // Both answers quit, so the player cannot go on in the running game after a load.
    const auto quit = [](bool) { Application::Current().Quit(); };
    OpenLater(ToolLang::GetMsg(ToolLang::LANG_Cloud_Load_Done), quit, quit);
}

void WidgetCloudSave::OnDeleteChanged() {
    Log::Info("尚未使用此回调！");
}

void WidgetCloudSave::OnOpDoing() {
    // Delete and Invalid bring up no tip. Start calls this directly, and the doing message can
    // call it again later.
    if (CloudArchive->OpCode == SaveOpCode::Load) {
        ShowTip(ToolLang::LANG_Cloud_Loading);
    } else if (CloudArchive->OpCode == SaveOpCode::Save) {
        ShowTip(ToolLang::LANG_Cloud_Saving);
    }
}

void WidgetCloudSave::OnOpDone() {
    ShowResult(ToolLang::GetMsg(ToolLang::LANG_Cloud_Op_Done));
}

void WidgetCloudSave::OnError(const Message& message) {
    // The login state tells which step failed: an error while not logged in is shown as a login
    // error. Code 7 ends the text with "code:7".
    const char* key = CloudArchive->Authenticated() ? ToolLang::LANG_Cloud_Op_Error : ToolLang::LANG_Cloud_Login_Error;
    ShowResult(fmt::format("{} code:{}", ToolLang::GetMsg(key), message.As<int>()));
}

}  // namespace VeskGame
