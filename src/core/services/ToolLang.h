#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "core/app/ToolSingleton.h"
#include "runtime/system/Localization.h"

namespace VeskGame {

struct ClientROTableLang;
namespace Sql {
class Connection;
}

/// Loads every text of every language from the database, and provides them to the labels and to the code.
class ToolLang : public ToolSingleton<ToolLang> {
public:
    void Setup() override;
    void Setup(Sql::Connection& database);

    /// The text of a key in the selected language, or the key when it has none, with the arguments in place of {0},
    /// {1} and {2}; a whole number as the language writes it. A text whose placeholders do not fit the arguments is
    /// given as it is.
    template <class... Arguments>
    static std::string GetMsg(const std::string& key, const Arguments&... arguments) {
        return Format(key, {ArgumentText(arguments)...});
    }
    static bool IsLocalized(const std::string& key);

    /// The name of the language that the device is set to.
    std::string GetSystemLangToPopKey() const;
    /// The name of the language in a column, such as "DE"; that of English for any other column.
    std::string NameOfColumn(std::string_view column) const;
    std::string DumpInfo() const;

    static constexpr const char* LANG_NAME_KEY_IN_DB = "Language";
    static constexpr const char* LANG_Notice = "LANG_Notice";
    static constexpr const char* LANG_NetUnstable = "LANG_NetUnstable";
    static constexpr const char* LANG_MasterHighPing = "LANG_MasterHighPing";
    static constexpr const char* LANG_ExitGame = "LANG_ExitGame";
    static constexpr const char* LANG_SwitchServer = "LANG_SwitchServer";
    static constexpr const char* LANG_Recovery_Cash = "LANG_Recovery_Cash";
    static constexpr const char* LANG_Recovery_Diamond = "LANG_Recovery_Diamond";
    static constexpr const char* LANG_ShopBuySucc = "LANG_ShopBuySucc";
    static constexpr const char* LANG_ShopBuyFail = "LANG_ShopBuyFail";
    static constexpr const char* LANG_AdNotReady = "LANG_AdNotReady";
    static constexpr const char* LANG_RentNDay = "LANG_RentNDay";
    static constexpr const char* LANG_RentNHours = "LANG_RentNHours";
    static constexpr const char* LANG_RewardDrawSuc = "LANG_RewardDrawSuc";
    static constexpr const char* LANG_RewardSkin = "LANG_RewardSkin";
    static constexpr const char* LANG_SkipLevel = "LANG_SkipLevel";
    static constexpr const char* LANG_Building_ExceedsLimit = "LANG_Building_ExceedsLimit";
    static constexpr const char* LANG_Cloud_SaveConfirm = "LANG_Cloud_SaveConfirm";
    static constexpr const char* LANG_Cloud_Saving = "LANG_Cloud_Saving";
    static constexpr const char* LANG_Cloud_LoadConfirm = "LANG_Cloud_LoadConfirm";
    static constexpr const char* LANG_Cloud_Loading = "LANG_Cloud_Loading";
    static constexpr const char* LANG_Cloud_Logining = "LANG_Cloud_Logining";
    static constexpr const char* LANG_Cloud_Login_Done = "LANG_Cloud_Login_Done";
    static constexpr const char* LANG_Cloud_Save_Done = "LANG_Cloud_Save_Done";
    static constexpr const char* LANG_Cloud_Load_Done = "LANG_Cloud_Load_Done";
    static constexpr const char* LANG_Cloud_Op_Done = "LANG_Cloud_Op_Done";
    static constexpr const char* LANG_Cloud_Op_Error = "LANG_Cloud_Op_Error";
    static constexpr const char* LANG_Cloud_Login_Error = "LANG_Cloud_Login_Error";
    static constexpr const char* LANG_Data_Repair_Confirm = "LANG_Data_Repair_Confirm";
    static constexpr const char* LANG_Data_Repairing = "LANG_Data_Repairing";
    static constexpr const char* LANG_Data_Repair_Done = "LANG_Data_Repair_Done";
    static constexpr const char* DBLangKeyPrefix = "DB_";

private:
    void SetupImpl(const std::vector<ClientROTableLang>& rows, const ClientROTableLang& names);
    void LoadAllLangs(const std::vector<ClientROTableLang>& rows, const ClientROTableLang& names);
    std::shared_ptr<const std::vector<LanguageTexts>> OnLoadFunctionVesk() const { return CachedLangs; }
    static std::string Format(const std::string& key, const std::vector<std::string>& arguments);
    template <class Argument>
    static std::string ArgumentText(const Argument& argument) {
        if constexpr (std::is_integral_v<Argument> && !std::is_same_v<Argument, bool> &&
                      !std::is_same_v<Argument, char>) {
            return Localization::Current().Number(static_cast<std::int64_t>(argument));
        } else {
            return fmt::to_string(argument);
        }
    }

    std::shared_ptr<std::vector<LanguageTexts>> CachedLangs = std::make_shared<std::vector<LanguageTexts>>();
    /// In the order of the columns.
    std::vector<std::string> languageNames;
};

}  // namespace VeskGame
