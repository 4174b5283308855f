#include <algorithm>
#include <regex>

#include "ContentFolder.h"
#include "core/data/tables/ClientROTableLang.h"
#include "core/services/ToolLang.h"
#include "gallery/GalleryScreen.h"
#include "runtime/base/DataNode.h"
#include "runtime/scene/Stage.h"
#include "runtime/ui/Label.h"
#include "support/Game.h"

namespace VeskGame {
namespace {

using TextsByKey = std::map<std::string, std::string>;

constexpr float SmallestReadableSize = 28;

TextsByKey ReadTexts(const std::string& column) {
    TextsByKey texts;
    for (const Path& file : Files::FindAll(Path(ContentFolder) / "texts" / column, ".yaml")) {
        const DataNode entries = DataNode::Load(file);
        for (const DataNode& entry : entries.AsMap()) {
            texts[entry.key] = entry.AsText();
        }
    }
    return texts;
}

std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex braces(R"(\{\d\}|[{}])");
    return {std::sregex_token_iterator(text.begin(), text.end(), braces), std::sregex_token_iterator()};
}

// The bake fills every gap with English, so only the files tell of a missing translation.
TEST(Languages, EachHasEveryTextWithThePlaceholdersOfTheEnglishOne) {
    const TextsByKey english = ReadTexts("EN_US");
    ASSERT_FALSE(english.empty());
    ClientROTableLang row;
    for (const Sql::Field& column : row.Columns().fields) {
        if (column.key != Sql::Key::None) {
            continue;
        }
        TextsByKey texts = ReadTexts(std::string(column.name));
        for (const auto& [key, englishText] : english) {
            // A setting that English leaves empty, such as its rules of line breaking, is for others to fill.
            EXPECT_TRUE(englishText.empty() || !texts[key].empty()) << column.name << " lacks " << key;
            EXPECT_EQ(Placeholders(texts[key]), Placeholders(englishText)) << column.name << " " << key;
        }
    }
}

enum class Ending { Question, Exclamation, Ellipsis, Other };

/// How the last sentence ends, in the marks of any of the scripts; closing quotes and brackets aside.
Ending EndingOf(std::string text) {
    static const std::regex closers(R"(([\s"'»”」』)）]|\xC2\xA0|\xE2\x80\xAF)+$)");
    text = std::regex_replace(text, closers, "");
    const auto endsWith = [&](std::initializer_list<std::string_view> marks) {
        return std::ranges::any_of(marks, [&](std::string_view mark) { return text.ends_with(mark); });
    };
    return endsWith({"?", "？"})    ? Ending::Question
           : endsWith({"!", "！"})  ? Ending::Exclamation
           : endsWith({"…", "..."}) ? Ending::Ellipsis
                                    : Ending::Other;
}

// A text that was put under the wrong key rarely ends as the right one does. A translation may add an exclamation
// to a plain sentence, but it asks no question and trails off nowhere that the English does not.
TEST(Languages, EachTextEndsAsTheEnglishOneDoes) {
    const TextsByKey english = ReadTexts("EN_US");
    ClientROTableLang row;
    for (const Sql::Field& column : row.Columns().fields) {
        if (column.key != Sql::Key::None) {
            continue;
        }
        for (const auto& [key, text] : ReadTexts(std::string(column.name))) {
            const Ending wanted = EndingOf(english.contains(key) ? english.at(key) : "");
            const Ending ending = EndingOf(text);
            if (wanted != Ending::Other || ending != Ending::Exclamation) {
                EXPECT_EQ(ending, wanted) << column.name << " " << key << ": " << text;
            }
        }
    }
}

/// What a text was made from, so that it can be made again in another language.
struct Wording {
    std::string key;
    std::array<std::string, 3> arguments;

    std::string Text() const { return ToolLang::GetMsg(key, arguments[0], arguments[1], arguments[2]); }
};

/// Each wording that reads as this text now, taking the text's numbers and times as its arguments.
std::vector<Wording> WordingsOf(const std::string& text, const TextsByKey& english) {
    static const std::regex number(R"(\d+([:,]\d+)*)");
    Wording wording;
    std::sregex_token_iterator found(text.begin(), text.end(), number);
    for (std::string& argument : wording.arguments) {
        argument = found == std::sregex_token_iterator() ? "" : (found++)->str();
    }
    std::vector<Wording> wordings;
    for (const auto& entry : english) {
        wording.key = entry.first;
        if (wording.Text() == text) {
            wordings.push_back(wording);
        }
    }
    return wordings;
}

void ExpectReadable(Label& label) {
    const TextBlock& block = label.Block();
    const std::string where = fmt::format("[{}] '{}' in {}", Localization::Current().LanguageTag(), label.Text(),
                                          label.Owner().PathInScene());
    EXPECT_FALSE(label.Text().starts_with("LANG_") || label.Text().starts_with(ToolLang::DBLangKeyPrefix)) << where;
    EXPECT_FALSE(block.HasMissingGlyphs()) << where;
    EXPECT_FALSE(block.Overflows()) << where;
    EXPECT_GE(block.FontSize(), SmallestReadableSize) << where;
}

void InEveryLanguage(const std::function<void()>& check) {
    for (const std::string& language : Localization::Current().KnownLanguages()) {
        Localization::Current().SetLanguage(language);
        check();
    }
}

class GalleryInEveryLanguage : public Game, public testing::WithParamInterface<std::string> {};

// Hidden labels are checked too, as they are the screen's other states.
TEST_P(GalleryInEveryLanguage, EveryLabelIsReadable) {
    GalleryScreens().at(GetParam())(*this);
    RunFor(0.6s);

    const TextsByKey english = ReadTexts("EN_US");
    std::vector<std::pair<Ref<Label>, std::vector<Wording>>> labels;
    for (const Object* object : Stage::Current().Root().Descendants()) {
        Label* label = object->GetComponent<Label>();
        if (label && !label->Text().empty()) {
            const bool isSetByCode = label->TextKey().empty();
            labels.emplace_back(label, isSetByCode ? WordingsOf(label->Text(), english) : std::vector<Wording>());
        }
    }

    InEveryLanguage([&] {
        for (const auto& [label, wordings] : labels) {
            if (wordings.empty()) {
                ExpectReadable(*label);
            }
            for (const Wording& wording : wordings) {
                label->SetText(wording.Text());
                ExpectReadable(*label);
            }
        }
    });
}

std::vector<std::string> ScreenNames() {
    std::vector<std::string> names;
    for (const auto& screen : GalleryScreens()) {
        names.push_back(screen.first);
    }
    return names;
}

INSTANTIATE_TEST_SUITE_P(Languages, GalleryInEveryLanguage, testing::ValuesIn(ScreenNames()),
                         [](const auto& screen) { return screen.param; });

/// For a label that shows many texts, of which the gallery catches only one.
class SharedLabelInEveryLanguage : public Game {
protected:
    void ExpectRoomFor(const std::string& keyPattern, const std::string& path) {
        Label& label = *Find(path).GetComponent<Label>();
        const std::regex keys(keyPattern);
        for (const auto& entry : ReadTexts("EN_US")) {
            if (std::regex_search(entry.first, keys)) {
                label.SetKey(entry.first);
                InEveryLanguage([&] { ExpectReadable(label); });
            }
        }
    }
};

TEST_F(SharedLabelInEveryLanguage, AnyTextFitsANotice) {
    GalleryScreens().at("DialogConfirm")(*this);
    ExpectRoomFor(".", "Dialog_Confirm/Description");
}

TEST_F(SharedLabelInEveryLanguage, EveryTipFitsThePetsBubble) {
    GalleryScreens().at("RoomCottageEmpty")(*this);
    ExpectRoomFor("_Tip_", "Window_Building/Bubble/Tip");
}

}  // namespace
}  // namespace VeskGame
