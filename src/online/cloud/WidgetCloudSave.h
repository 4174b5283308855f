#pragma once

#include <memory>

#include "core/ui/WidgetBase.h"
#include "online/cloud/CloudArchiveBase.h"

namespace VeskGame {

struct Message;

/// The buttons that save to the cloud and load from it, and the dialogs that tell each step. No screen of the game
/// carries it while no service stands behind `CloudArchiveBase`.
class WidgetCloudSave : public WidgetBase {
public:
    void Fields(FieldList& fields) override;
    void OnBegin() override;

private:
    using SaveOpCode = CloudArchiveBase::SaveOpCode;

    void Confirm(const char* questionKey, SaveOpCode operation);
    void Start(SaveOpCode operation);

    /// Hears the message only while the widget is shown.
    template <auto Handler>
    void WhileShown(const Message& message);

    void OnAuthChanged();
    void OnSaveChanged();
    void OnLoadChanged();
    void OnDeleteChanged();
    void OnOpDoing();
    void OnOpDone();
    void OnError(const Message& message);

    std::shared_ptr<CloudArchiveBase> CloudArchive;
    Ref<Object> goBtnSave;
    Ref<Object> goBtnLoad;
};

}  // namespace VeskGame
