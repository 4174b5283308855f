#include <cstdint>

#include "core/common/GlobalVariables.h"
#include "online/net/NetBodyCheckVersion.h"
#include "online/net/NetBodyRankingDownload.h"
#include "online/net/NetBodySignUp.h"
#include "online/net/NetBodyUserInfoUpload.h"
#include "online/net/PasswordFilter.h"
#include "runtime/base/AppLocal.h"
#include "runtime/base/Log.h"

using namespace VeskGame;

// These stand in for the scene that holds the settings, which keep their default values here.
bool Component::IsDoomed() const {
    return false;
}

void GlobalVariables::Fields(FieldList&) {}
void GlobalVariables::Setup() {}

GlobalVariables& VeskGame::Settings() {
    return AppLocal<GlobalVariables>();
}

namespace {

template <class... Replies>
void ParseAsEach(const std::string& text) {
    (Replies().Parse(text), ...);
}

}  // namespace

/// Whatever a server sends, no parser crashes or lets an exception out.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const AppScope scope;
    Log::SetPrinting(false);
    PasswordFilter::Remember("secret");
    ParseAsEach<NetBodyResCheckVersion, NetBodyResRankingDownload, NetBodyResSignUp, NetBodyResUserInfoUpload>(
        {reinterpret_cast<const char*>(data), size});
    return 0;
}
