#pragma once

#include <string>

namespace VeskGame {

/// Stands for a platform's cloud-save service: it reports each step on the bus, and exchanges no data.
class CloudArchiveBase {
public:
    enum class SaveOpCode { Invalid, Save, Load, Delete };

    virtual ~CloudArchiveBase() = default;

    virtual void Setup();
    virtual bool Authenticated() const { return true; }
    virtual std::string GetPlatformId() const { return "EditorTestGoogleId"; }
    virtual void Authenticate() { ChangeAuthenticate(); }
    /// Lets the player choose a save, and does to it what `OpCode` says.
    virtual void ShowSelectUI();

    static void ChangeAuthenticate();
    static void ChangeSave();
    static void ChangeLoad();
    static void ChangeDelete();
    static void ChangeOpDoing();
    static void ChangeOpDone();
    static void ChangeUnknownError(int code);

    SaveOpCode OpCode = SaveOpCode::Invalid;
    bool InitDone = false;
    bool Authenticating = false;
};

}  // namespace VeskGame
