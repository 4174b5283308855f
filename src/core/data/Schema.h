/*
 * Sorts the record types into four compile-time lists: ConfigTables and LevelTables hold ClientRO
 * records, SaveTables and ProgressTables hold ClientRW ones. Code that treats the tables of a
 * database alike walks its list with ForEach, so a record's place in a list decides whether such a
 * walk reaches it. ClientRWTableDBInfo stands in both ClientRW lists, so each of those two
 * databases has its own table of it. IndexByLevel builds both the name and the statement of an
 * index from the record type.
 */
#pragma once

#include <string>

#include <fmt/format.h>

#include "core/data/tables/ClientROTableBuildFurniture.h"
#include "core/data/tables/ClientROTableBuildRoom.h"
#include "core/data/tables/ClientROTableDLC.h"
#include "core/data/tables/ClientROTableDailyBonus.h"
#include "core/data/tables/ClientROTableDailyMission.h"
#include "core/data/tables/ClientROTableGate.h"
#include "core/data/tables/ClientROTableLang.h"
#include "core/data/tables/ClientROTableMonthCard.h"
#include "core/data/tables/ClientROTableOnlineBonus.h"
#include "core/data/tables/ClientROTablePayPoint.h"
#include "core/data/tables/ClientROTableRank.h"
#include "core/data/tables/ClientROTableRechargeBonus.h"
#include "core/data/tables/ClientROTableShape.h"
#include "core/data/tables/ClientROTableShop.h"
#include "core/data/tables/ClientROTableUIPanel.h"
#include "core/data/tables/ClientROTableUIScene.h"
#include "core/data/tables/ClientRWTableAccount.h"
#include "core/data/tables/ClientRWTableBuildFurniture.h"
#include "core/data/tables/ClientRWTableBuildRoom.h"
#include "core/data/tables/ClientRWTableDBInfo.h"
#include "core/data/tables/ClientRWTableDLC.h"
#include "core/data/tables/ClientRWTableDailyBonus.h"
#include "core/data/tables/ClientRWTableDailyMission.h"
#include "core/data/tables/ClientRWTableGate.h"
#include "core/data/tables/ClientRWTableHistoryBattle.h"
#include "core/data/tables/ClientRWTableHistoryRecharge.h"
#include "core/data/tables/ClientRWTableMonthCard.h"
#include "core/data/tables/ClientRWTableOnlineBonus.h"
#include "core/data/tables/ClientRWTablePushAD.h"
#include "core/data/tables/ClientRWTableRankingUser.h"
#include "core/data/tables/ClientRWTableRebate.h"
#include "core/data/tables/ClientRWTableRechargeBonus.h"
#include "core/data/tables/ClientRWTableWareHouse.h"

/// Which tables each of the four databases holds.
namespace VeskGame::Schema {

using ConfigTables =
    Sql::Records<ClientROTableBuildFurniture, ClientROTableBuildRoom, ClientROTableDailyBonus,
                 ClientROTableDailyMission, ClientROTableLang, ClientROTableMonthCard, ClientROTableOnlineBonus,
                 ClientROTablePayPoint, ClientROTableRank, ClientROTableRechargeBonus, ClientROTableShop,
                 ClientROTableUIPanel, ClientROTableUIScene>;

using LevelTables = Sql::Records<ClientROTableDLC, ClientROTableGate, ClientROTableShape>;

using SaveTables =
    Sql::Records<ClientRWTableAccount, ClientRWTableBuildFurniture, ClientRWTableBuildRoom, ClientRWTableDBInfo,
                 ClientRWTableDLC, ClientRWTableDailyBonus, ClientRWTableDailyMission, ClientRWTableHistoryBattle,
                 ClientRWTableHistoryRecharge, ClientRWTableMonthCard, ClientRWTableOnlineBonus, ClientRWTablePushAD,
                 ClientRWTableRankingUser, ClientRWTableRebate, ClientRWTableRechargeBonus, ClientRWTableWareHouse>;

using ProgressTables = Sql::Records<ClientRWTableDBInfo, ClientRWTableGate>;

/// The index by which the level select finds the levels of a chapter; without it each tile would read, and decrypt,
/// the whole table. It holds the columns as conditions read them, since only the same expressions find it.
template <class Record>
struct IndexByLevel {
    // The table's name is part of the index's, since a database keeps its index names in one
    // space: a table T gets T_Level, and a second table's index does not clash with it.
    static std::string Name() { return fmt::format("{}_Level", Sql::TableName<Record>()); }
    // There is no IF NOT EXISTS, so running this where the index already exists is an error; Name
    // is what a caller can look for first.
    static std::string Statement() {
        // The order of the columns matters: with kind and chapter in front, the levels of one
        // chapter lie side by side, sorted by Num. With Num in front they would be scattered over
        // the index.
        return fmt::format("CREATE INDEX [{}] ON [{}] ({}, {}, {})", Name(), Sql::TableName<Record>(),
                           Sql::ColumnExpression(&Record::GateType), Sql::ColumnExpression(&Record::ChapterId),
                           Sql::ColumnExpression(&Record::Num));
    }
};

}  // namespace VeskGame::Schema
