#pragma once

/// The client's own results of a request.
namespace VeskGame::ReturnMsgId {

inline constexpr int SUCC = 0;
inline constexpr int FAIL_DB_CON = 10000;
inline constexpr int FAIL_RAW_ERR = 10010;
inline constexpr int FAIL_ACTION_CODE = 10020;
inline constexpr int FAIL_ACTION_BODY = 10021;

}  // namespace VeskGame::ReturnMsgId
