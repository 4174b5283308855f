/*
 * Announces cloud-save steps as messages on the bus, which the save widget listens for. The caller
 * sets OpCode first and then calls ShowSelectUI, which here shows no selection and goes straight
 * to the matching message.
 */
#include "online/cloud/CloudArchiveBase.h"

#include "core/events/MessageBus.h"
#include "runtime/base/EnumNames.h"
#include "runtime/base/Log.h"

namespace VeskGame {

void CloudArchiveBase::Setup() {
    Log::Info("加载云存档跨平台逻辑");
    OpCode = SaveOpCode::Invalid;
}

void CloudArchiveBase::ShowSelectUI() {
    switch (OpCode) {
        case SaveOpCode::Save:
            return ChangeSave();
        case SaveOpCode::Load:
            return ChangeLoad();
        case SaveOpCode::Delete:
            return ChangeDelete();
        default:
            // Reached with Invalid, the value that Setup leaves. No message is sent, so a listener
            // hears nothing of it.
            Log::Info("未知云存档操作！{}", NameOf(OpCode));
    }
}

void CloudArchiveBase::ChangeAuthenticate() {
    SendAction(AppActionId::CLOUD_AUTH_CHANGED);
}

void CloudArchiveBase::ChangeSave() {
    SendAction(AppActionId::CLOUD_SAVE_CHANGED);
}

void CloudArchiveBase::ChangeLoad() {
    SendAction(AppActionId::CLOUD_LOAD_CHANGED);
}

void CloudArchiveBase::ChangeDelete() {
    SendAction(AppActionId::CLOUD_DELETE_CHANGED);
}

void CloudArchiveBase::ChangeOpDoing() {
    SendAction(AppActionId::CLOUD_OP_DOING_CHANGED);
}

void CloudArchiveBase::ChangeOpDone() {
    SendAction(AppActionId::CLOUD_OP_DONE_CHANGED);
}

void CloudArchiveBase::ChangeUnknownError(int code) {
    // The code travels as an int, and a listener must read it back as that type.
    SendAction(AppActionId::CLOUD_ERROR, code);
}

}  // namespace VeskGame
