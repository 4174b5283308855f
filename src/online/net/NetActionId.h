#pragma once

/// The action ids and result codes of the game server's protocol. A reply's action is its request's plus one.
namespace VeskGame::NetActionId {

inline constexpr int ID_UNKNOWN = 100000;
inline constexpr int ACTION_CHECK_VERSION_REQ = 100010;
inline constexpr int ACTION_CHECK_VERSION_RES = 100011;
inline constexpr int ACTION_SIGN_UP_REQ = 100020;
inline constexpr int ACTION_SIGN_UP_RES = 100021;
inline constexpr int ACTION_USERINFO_UPLOAD_REQ = 100030;
inline constexpr int ACTION_USERINFO_UPLOAD_RES = 100031;
inline constexpr int ACTION_RANKING_DOWNLOAD_REQ = 100040;
inline constexpr int ACTION_RANKING_DOWNLOAD_RES = 100041;

inline constexpr int CODE_SUCC = 200;
inline constexpr int CODE_FAIL_DB_CON = 1000;
inline constexpr int CODE_FAIL_RAW_NULL = 1100;
inline constexpr int CODE_FAIL_ACTION_CODE = 1200;
inline constexpr int CODE_FAIL_ACTION_BODY = 1201;
inline constexpr int CODE_FAIL_REEDEM_EXPIRE = 1301;
inline constexpr int CODE_FAIL_REEDEM_INVALID = 1302;
inline constexpr int CODE_FAIL_REEDEM_PARAM = 1303;

}  // namespace VeskGame::NetActionId
