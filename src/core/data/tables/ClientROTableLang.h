/*
 * Pairs one text key with its wording in each language, one string column per language. `Columns`
 * lists the same members by name, which is how a result row finds its way into them.
 */
#pragma once

#include <string>

#include "core/data/sql/Row.h"

namespace VeskGame {

/// One text in every language. The row "Language" holds the name of each language in that language.
struct ClientROTableLang {
    std::string Key;
    std::string EN_US;
    std::string ZH_TW;
    std::string ZH_CN;
    // A language column like its neighbours, not the identifier of the row, which is `Key`.
    std::string ID;
    std::string FR;
    std::string KO;
    std::string RU;
    std::string DE;
    std::string JP;
    std::string PT;
    std::string ES;
    std::string TH;
    std::string VI;
    std::string IT;

    // A new language needs both a member and an entry here. One whose column is absent or NULL in
    // the result stays an empty string.
    Sql::Row Columns() {
        return {"ClientROTableLang",
                {{"Key", Key, Sql::Key::Primary},
                 {"EN_US", EN_US},
                 {"ZH_TW", ZH_TW},
                 {"ZH_CN", ZH_CN},
                 {"ID", ID},
                 {"FR", FR},
                 {"KO", KO},
                 {"RU", RU},
                 {"DE", DE},
                 {"JP", JP},
                 {"PT", PT},
                 {"ES", ES},
                 {"TH", TH},
                 {"VI", VI},
                 {"IT", IT}}};
    }
};

}  // namespace VeskGame
