/*
 * Turns one request text into one reply text. `Answer` parses it, finds the action and lets
 * `Perform` pass it to the method for that action; a `Refusal`, a JSON exception or a database
 * error thrown on the way becomes a result code there. Upload and ranking identify the player
 * through `Sender`, from the id and password in `meta`, while the version check and sign-up need
 * no account. One mutex covers the whole action and with it the player store.
 */
#include "standins/server/ServerActions.h"

#include <ctime>
#include <utility>

#include <nlohmann/json.hpp>

#include "online/net/NetActionId.h"
#include "runtime/base/Strings.h"

namespace VeskGame::Server {
namespace {

using namespace NetActionId;
using nlohmann::json;

constexpr int NewestVersion = 100;
constexpr int MenuBannerPlace = 1;
// Bounds the general list only; the sender's own entry is added to it, so a reply can hold 101.
constexpr size_t ListedPlayers = 100;
constexpr size_t MaxTextBytes = 128;

constexpr std::array ProfileTexts = {"nickName", "country", "headIcon"};
// Must have as many names as `PrivateNumbers`: `ProfileOf` loops over both in one braced list,
// which needs them to be of the same type.
constexpr std::array PublicNumbers = {"gender", "isVip", "userLevel", "star", "charm"};
/// Told to nobody but the player who uploaded them.
constexpr std::array PrivateNumbers = {"userExp", "coin", "hint", "goldHint", "recharge"};

/// Ends a request with that result code.
struct Refusal {
    int code;
};

// Takes only whole numbers that fit an `int`. The conversion alone would narrow silently, turning
// 4294967297 into 1; comparing with the value as a double catches that. A missing key throws a
// JSON exception, which ends in the same result code.
int NumberOf(const json& object, const char* key) {
    const json& value = object.at(key);
    if (!value.is_number_integer() || value.get<double>() != value.get<int>()) {
        throw Refusal{CODE_FAIL_ACTION_BODY};
    }
    return value.get<int>();
}

// The limit counts bytes of UTF-8, not characters: at 3 bytes each, 42 characters pass and 43 do
// not.
std::string TextOf(const json& object, const char* key) {
    auto text = object.at(key).get<std::string>();
    if (text.size() > MaxTextBytes) {
        throw Refusal{CODE_FAIL_ACTION_BODY};
    }
    return text;
}

// Copies just the listed members, so whatever else an upload holds is not stored. One that is
// missing or malformed refuses the whole upload.
json ProfileOf(const json& upload) {
    json profile;
    for (const char* key : ProfileTexts) {
        profile[key] = TextOf(upload, key);
    }
    for (const auto& keys : {PublicNumbers, PrivateNumbers}) {
        for (const char* key : keys) {
            profile[key] = NumberOf(upload, key);
        }
    }
    return profile;
}

json EntryOf(const Player& player, size_t rank, bool isMine) {
    // Needs a saved profile, as parsing an empty one throws. Ranked players have one, because
    // `Upload` sets both together.
    json entry = json::parse(player.Profile);
    entry["num"] = rank;
    entry["isMine"] = isMine ? 1 : 0;
    // Every entry carries every member of the protocol, so the numbers of other players are zero, not left out.
    if (!isMine) {
        for (const char* key : PrivateNumbers) {
            entry[key] = 0;
        }
    }
    return entry;
}

// A reply's action is the request's plus one, and a failure carries a null `msg`.
std::string Reply(int code, int requestAction, json body = nullptr) {
    return json{{"code", code}, {"action", requestAction + 1}, {"msg", std::move(body)}}.dump();
}

// Comparing the JSON value itself with each known number needs no conversion, so a missing action
// or one given as text yields `ID_UNKNOWN` instead of an exception.
int ActionOf(const json& request) {
    const auto action = request.find("action");
    for (const int known :
         {ACTION_CHECK_VERSION_REQ, ACTION_SIGN_UP_REQ, ACTION_USERINFO_UPLOAD_REQ, ACTION_RANKING_DOWNLOAD_REQ}) {
        if (action != request.end() && *action == known) {
            return known;
        }
    }
    return ID_UNKNOWN;
}

}  // namespace

ServerActions::ServerActions(const Path& databaseFile, std::string baseUrl)
    : players(databaseFile), baseUrl(std::move(baseUrl)) {}

std::string ServerActions::Answer(const std::string& requestText) {
    // With exceptions switched off, text that does not parse gives a discarded value, which is no
    // object and is refused below like an array or a bare number.
    const json request = json::parse(requestText, nullptr, false);
    if (!request.is_object()) {
        return Reply(CODE_FAIL_RAW_NULL, ID_UNKNOWN);
    }
    const int action = ActionOf(request);
    try {
        const std::lock_guard lock(mutex);
        return Reply(CODE_SUCC, action, Perform(action, request));
    } catch (const Refusal& refusal) {
        return Reply(refusal.code, action);
    } catch (const json::exception&) {
        return Reply(CODE_FAIL_ACTION_BODY, action);
    } catch (const Sql::Error&) {
        return Reply(CODE_FAIL_DB_CON, action);
    }
}

json ServerActions::Perform(int action, const json& request) {
    switch (action) {
        case ACTION_CHECK_VERSION_REQ:
            return CheckVersion();
        case ACTION_SIGN_UP_REQ:
            return SignUp(request);
        case ACTION_USERINFO_UPLOAD_REQ:
            return Upload(request);
        case ACTION_RANKING_DOWNLOAD_REQ:
            return Ranking(request);
        default:
            throw Refusal{CODE_FAIL_ACTION_CODE};
    }
}

json ServerActions::CheckVersion() const {
    // The addresses are joined without a slash because the base address already ends in one.
    const json promotion = {{"id", "promotion-monsters"},
                            {"place", MenuBannerPlace},
                            {"img", baseUrl + "promotion/monsters.gif"},
                            {"url", baseUrl + "promotion/monsters.html"},
                            {"exclude", ""}};
    return {
        {"currVer", NewestVersion},
        {"forceVer", 0},
        {"url", ""},
        {"adWinHold", 5},
        {"adWinGap", 2},
        {"adFailHold", 3},
        {"adFailGap", 3},
        {"time", std::time(nullptr)},
        {"ads", json::array({promotion})},
    };
}

/// The profile is kept from the first upload on, which follows at once.
json ServerActions::SignUp(const json& request) {
    // Checked before the account is made, so a refused name leaves no row behind.
    if (Trim(TextOf(request.at("msg"), "nickName")).empty()) {
        throw Refusal{CODE_FAIL_ACTION_BODY};
    }
    const PlayerStore::Credentials issued = players.SignUp();
    return {{"accountId", issued.accountId}, {"password", issued.password}};
}

json ServerActions::Upload(const json& request) {
    const json& upload = request.at("msg");
    // Changes a local copy and saves it once at the end, so an upload refused halfway leaves the
    // stored row as it was.
    Player player = Sender(request);
    player.IsRanked = 1;
    // Stars and charm are kept twice: the columns serve the sorting, the profile supplies what the
    // entries show.
    player.Star = NumberOf(upload, "star");
    player.PassedLevel = NumberOf(upload, "passedLevel");
    player.Charm = NumberOf(upload, "charm");
    player.Profile = ProfileOf(upload).dump();
    players.Save(player);
    return json::object();
}

/// The best players, the sender among them if it has earned it, and then the sender's own entry.
json ServerActions::Ranking(const json& request) {
    const int senderId = Sender(request).Id;
    const std::vector<Player> ranked = players.Ranked();
    json users = json::array();
    for (size_t index = 0; index < std::min(ranked.size(), ListedPlayers); ++index) {
        users.push_back(EntryOf(ranked[index], index + 1, false));
    }
    // The rank comes from the full list: a sender in place 150 gets 150 although 100 are listed.
    // One within the first 100 appears twice, and one who has not uploaded gets no entry of their
    // own.
    if (const auto own = std::ranges::find(ranked, senderId, &Player::Id); own != ranked.end()) {
        users.push_back(EntryOf(*own, own - ranked.begin() + 1, true));
    }
    return {{"users", users}};
}

Player ServerActions::Sender(const json& request) {
    const json& meta = request.at("meta");
    // An id that is not a number is looked up as 0. An unknown account and a wrong password get
    // the same refusal.
    auto player = players.LogIn({ParseInt(TextOf(meta, "accountId")).value_or(0), TextOf(meta, "password")});
    if (!player) {
        throw Refusal{CODE_FAIL_ACTION_BODY};
    }
    return *std::move(player);
}

}  // namespace VeskGame::Server
