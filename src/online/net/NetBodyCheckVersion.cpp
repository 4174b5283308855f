/*
 * Writes the country and language into the request, and reads the reply's members one by one, each
 * with a fallback, before its list of promotions. An exception on the way leaves the members read
 * so far in place, and Parse then returns false.
 */
#include "online/net/NetBodyCheckVersion.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/common/GameTime.h"
#include "core/common/GlobalVariables.h"
#include "online/net/JsonDataHelper.h"

namespace VeskGame {

std::shared_ptr<NetBodyReqCheckVersion> NetBodyReqCheckVersion::Create(std::string country, std::string lang) {
    auto request = std::make_shared<NetBodyReqCheckVersion>();
    request->country = std::move(country);
    request->lang = std::move(lang);
    return request;
}

void NetBodyReqCheckVersion::WriteMsg(nlohmann::ordered_json& writer) const {
    writer["msg"] = {{"country", country}, {"lang", lang}};
}

std::string NetBodyResCheckVersion::ToString() const {
    return fmt::format(" NetBodyResCheckVersion Code={} AdWinHold={} AdWinGap={} AdFailHold={} AdFailGap={}", Code,
                       AdWinHold, AdWinGap, AdFailHold, AdFailGap);
}

void NetBodyResCheckVersion::ParseMsg(const nlohmann::json& msg) {
    using namespace JsonDataHelper;
    const GlobalVariables& settings = Settings();
    CurrVer = GetInt(msg, "currVer", 0);
    ForceVer = GetInt(msg, "forceVer", 0);
    Url = GetString(msg, "url", "");
    // The four ad thresholds fall back to the client's own settings, so a server that leaves one
    // out does not turn it into 0.
    AdWinHold = GetInt(msg, "adWinHold", settings.InterstitialAfterWin);
    AdWinGap = GetInt(msg, "adWinGap", settings.InterstitialIntervalWin);
    AdFailHold = GetInt(msg, "adFailHold", settings.InterstitialAfterFail);
    AdFailGap = GetInt(msg, "adFailGap", settings.InterstitialIntervalFail);
    Time = GetInt(msg, "time", PhoneSec());
    // Unlike the members above, "ads" has no default: if the key is missing, at() throws and the
    // whole reply fails. A null or any other non-array is accepted as no promotions.
    if (const nlohmann::json& ads = msg.at("ads"); ads.is_array()) {
        for (const nlohmann::json& element : ads) {
            if (auto ad = ClientRWTablePushAD::Create(element)) {
                PushAds.push_back(*std::move(ad));
            }
        }
    }
}

}  // namespace VeskGame
