#pragma once

#include <memory>

#include "core/app/DataProxyBase.h"

namespace VeskGame {

class LoginRoot;
class NetBodyResCheckVersion;
struct ChangeSceneData;
struct Message;

/// Owns the main scene. It leads a new player into the first level, and everybody else to the menu.
class LoginProxy : public DataProxyBase {
public:
    void Setup() override;

    void SaveVersionInServer(std::shared_ptr<NetBodyResCheckVersion> version);
    /// Goes on with the normal chapter.
    void PlayNormal();

    Ref<VeskGame::LoginRoot> LoginRoot;
    /// The last reply of the version check; null before the first.
    std::shared_ptr<NetBodyResCheckVersion> Version;

private:
    void OnMainLoadStart();
    void OnMainLoadDone(const Message& message);
    void PlayStartUpAd();
    void AdsResultStartUpAd();
    void ShowSubscription2();
    void SetupLogin();
    void OpenPanelByReason(const ChangeSceneData& change);
};

}  // namespace VeskGame
