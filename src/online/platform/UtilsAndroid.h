/*
 * Declares the Android backend, whose getters share one path: Ask calls a static method of the
 * helper class with the activity as its only argument. Setup has to run before them, since it
 * fills both handles.
 */
#pragma once

#include "online/platform/UtilsBase.h"
#include "runtime/services/JavaCalls.h"

namespace VeskGame {

/// The backend on Android, which answers through the static methods of our Java helper class.
class UtilsAndroid : public UtilsBase {
public:
    static constexpr const char* TAG = "Android";

    explicit UtilsAndroid(JavaCalls& java) : java(java) {}

    void Setup() override;
    void InitAnalytics(const std::string& appId) override;
    void ShareText(const std::string& activityTitle, const std::string& msgTitle, const std::string& msgText) override;

    std::string GetLang() const override;
    std::string GetCountry() const override;
    std::string GetChannelId() const override;
    std::string GetVersionName() const override;
    int GetVersionCode() const override;

private:
    void LoadActivity();
    void LoadScreenInfo();
    JavaValue Ask(const std::string& method) const { return java.CallStatic(payCls, method, {hostActivity}); }

    // Held by reference, so the service must outlive this backend.
    JavaCalls& java;
    // Empty until LoadActivity has run, like payCls.
    JavaObject hostActivity;
    JavaObject payCls;
};

}  // namespace VeskGame
