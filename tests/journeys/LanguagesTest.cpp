#include <algorithm>
#include <limits>
#include <regex>

#include <gtest/gtest-spi.h>

#include "ContentFolder.h"
#include "core/data/tables/ClientROTableLang.h"
#include "core/services/ToolLang.h"
#include "gallery/GalleryScreen.h"
#include "runtime/base/DataNode.h"
#include "runtime/graphics/Camera.h"
#include "runtime/graphics/Placement.h"
#include "runtime/graphics/Sprite.h"
#include "runtime/scene/Stage.h"
#include "runtime/system/Screen.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Panel.h"
#include "support/Game.h"

namespace VeskGame {
namespace {

using TextsByKey = std::map<std::string, std::string>;

constexpr float SmallestReadableSize = 28;
/// Canvas pixels between the drawn letters of two labels, below which they read as one.
constexpr float GapBetweenLabels = 16;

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

/// The window, dialog or pop-up that the object lies in: labels of two of them do not share a screen, however they lie.
const Object* LayerOf(const Object& object) {
    for (const Object* at = &object; at; at = at->Parent()) {
        if (const auto* panel = at->GetComponent<Panel>(); panel && panel->depth != 0) {
            return at;
        }
    }
    return nullptr;
}

/// A convex polygon on the screen, in canvas pixels.
using Outline = std::vector<Vec2>;

/// The part of the polygon within the rectangle.
Outline ClippedTo(const Outline& polygon, const Rect& clip) {
    Outline clipped = polygon;
    for (int axis = 0; axis < 2; ++axis) {
        for (const float sign : {1.0f, -1.0f}) {
            const float limit = sign > 0 ? clip.min[axis] : -clip.max[axis];
            const auto inside = [&](Vec2 point) { return sign * point[axis] >= limit; };
            Outline kept;
            for (size_t at = 0; at < clipped.size(); ++at) {
                const Vec2 from = clipped[at];
                const Vec2 to = clipped[(at + 1) % clipped.size()];
                if (inside(from)) {
                    kept.push_back(from);
                }
                if (inside(from) != inside(to)) {
                    kept.push_back(glm::mix(from, to, (limit - sign * from[axis]) / (sign * (to[axis] - from[axis]))));
                }
            }
            clipped = std::move(kept);
        }
    }
    return clipped;
}

/// A label or a picture as it is seen, with what its letters or its art cover of the screen.
struct Drawn {
    const Object* owner;
    Label* label;
    const Object* layer;
    Outline outline;
};

/// The art of a sprite that fits a picture into its box, as it draws it.
Rect PictureBox(const Sprite& sprite) {
    const Rect box = sprite.Owner().Box();
    if (!sprite.image || sprite.mode != SpriteMode::Fit || sprite.color.a <= 0 || box.IsEmpty()) {
        return {};
    }
    const Vec2 stretch = box.Size() / sprite.image->size;
    return Rect::Around(box.Centre(), sprite.image->size * std::min(stretch.x, stretch.y));
}

Rect DrawnBox(Component& component) {
    if (auto* label = dynamic_cast<Label*>(&component)) {
        return label->Text().empty() ? Rect() : label->InkBox();
    }
    const auto* sprite = dynamic_cast<const Sprite*>(&component);
    return sprite ? PictureBox(*sprite) : Rect();
}

std::vector<Drawn> DrawnLabelsAndPictures() {
    const float canvasPerPixel = Screen::CanvasWidth / Screen::Size().x;
    std::vector<Drawn> drawn;
    for (const auto& [component, placement] : PlaceAll()) {
        const Rect box = DrawnBox(*component);
        if (box.IsEmpty() || placement.alpha <= 0) {
            continue;
        }
        const Affine toScreen = placement.camera->WorldToScreen() * placement.toWorld;
        Outline corners;
        for (const Vec2 share : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            corners.push_back(toScreen * box.At(share));
        }
        Outline seen = ClippedTo(corners, placement.clip);
        for (Vec2& point : seen) {
            point *= canvasPerPixel;
        }
        if (seen.size() >= 3) {
            const Object& owner = component->Owner();
            drawn.push_back({&owner, dynamic_cast<Label*>(component), LayerOf(owner), std::move(seen)});
        }
    }
    return drawn;
}

/// Whether no line, along the edges of either, parts the two by the gap.
bool AreCloser(const Outline& one, const Outline& other, float gap) {
    const auto span = [](const Outline& polygon, Vec2 axis) {
        Vec2 range(std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest());
        for (const Vec2 point : polygon) {
            range = {std::min(range.x, glm::dot(point, axis)), std::max(range.y, glm::dot(point, axis))};
        }
        return range;
    };
    for (const Outline* polygon : {&one, &other}) {
        for (size_t at = 0; at < polygon->size(); ++at) {
            const Vec2 edge = (*polygon)[(at + 1) % polygon->size()] - (*polygon)[at];
            if (glm::length(edge) < 0.01f) {
                continue;
            }
            const Vec2 axis = glm::normalize(Vec2(-edge.y, edge.x));
            const Vec2 first = span(one, axis);
            const Vec2 second = span(other, axis);
            if (second.x - first.y >= gap || first.x - second.y >= gap) {
                return false;
            }
        }
    }
    return true;
}

Rect BoundsOf(const Outline& polygon) {
    Rect bounds = Rect::Nothing();
    for (const Vec2 point : polygon) {
        bounds = bounds.Joined({point, point});
    }
    return bounds;
}

/// Labels of one parent that stand side by side on one line are the words of one phrase, such as "Level" and "17",
/// and are set a space apart.
bool AreOnePhrase(const Drawn& one, const Drawn& other) {
    const Rect first = BoundsOf(one.outline);
    const Rect second = BoundsOf(other.outline);
    const auto isLevelWith = [](const Rect& box, const Rect& line) {
        return box.Centre().y > line.min.y && box.Centre().y < line.max.y;
    };
    return one.owner->Parent() == other.owner->Parent() && isLevelWith(first, second) && isLevelWith(second, first);
}

/// Whether the label lies on a plate of its own, such as a badge or a pill, that sets it off from what is further out.
bool IsOnAPlate(const Object& label, const Object& picture) {
    for (const Object* at = &label; at && !picture.IsWithin(*at); at = at->Parent()) {
        const auto* sprite = at->GetComponent<Sprite>();
        if (sprite && sprite->image && sprite->mode != SpriteMode::Fit) {
            return true;
        }
    }
    return false;
}

/// How far apart the two must keep, or a negative length for two that may lie over each other. A label may lie on a
/// picture that it belongs to or that belongs to it, and on one that its plate covers.
float GapBetween(const Drawn& one, const Drawn& other) {
    if (one.layer != other.layer || (!one.label && !other.label)) {
        return -1;
    }
    if (!one.label || !other.label) {
        const Object& label = one.label ? *one.owner : *other.owner;
        const Object& picture = one.label ? *other.owner : *one.owner;
        const bool isRelated = label.IsWithin(picture) || picture.IsWithin(label);
        return isRelated || IsOnAPlate(label, picture) ? -1 : 0;
    }
    return AreOnePhrase(one, other) ? 0 : GapBetweenLabels;
}

std::string Describe(const Drawn& drawn) {
    const std::string what = drawn.label ? "'" + drawn.label->Text() + "'" : "the picture";
    return what + " in " + drawn.owner->PathInScene();
}

// Two lines that touch read as one, even where each stays in its own box, and a text on a picture is hard to read.
void ExpectApartFromEachOther(const std::vector<Drawn>& drawn) {
    for (auto one = drawn.begin(); one != drawn.end(); ++one) {
        for (auto other = std::next(one); other != drawn.end(); ++other) {
            const float gap = GapBetween(*one, *other);
            EXPECT_FALSE(gap >= 0 && AreCloser(one->outline, other->outline, gap))
                << "[" << Localization::Current().LanguageTag() << "] " << Describe(*one) << " runs into "
                << Describe(*other);
        }
    }
}

void InEveryLanguage(const std::function<void()>& check) {
    for (const std::string& language : Localization::Current().KnownLanguages()) {
        Localization::Current().SetLanguage(language);
        check();
    }
}

class GalleryInEveryLanguage : public Game, public testing::WithParamInterface<std::string> {};

// Hidden labels are checked too, as they are the screen's other states; those that are shown must keep apart.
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
        RunFrames();
        for (const auto& [label, wordings] : labels) {
            if (wordings.empty()) {
                ExpectReadable(*label);
            }
            for (const Wording& wording : wordings) {
                label->SetText(wording.Text());
                ExpectReadable(*label);
            }
        }
        ExpectApartFromEachOther(DrawnLabelsAndPictures());
    });
}

// The check above says something only if it sees two labels, or a label and a picture, that run into each other.
using LinesApart = Game;

TEST_F(LinesApart, TwoButtonsMovedOntoEachOtherAreSeenToRunTogether) {
    BootToMenu();
    ExpectApartFromEachOther(DrawnLabelsAndPictures());
    Object& ranking = Find("Window_Login/Ranking");
    ranking.SetWorldPosition(Find("Window_Login/Shop").WorldPosition() + Vec3(60, 0, 0));
    RunFrames();
    testing::TestPartResultArray failures;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        ExpectApartFromEachOther(DrawnLabelsAndPictures());
    }
    ASSERT_GT(failures.size(), 0);
    const std::string message = failures.GetTestPartResult(0).message();
    EXPECT_THAT(message, testing::AllOf(testing::HasSubstr("runs into"), testing::HasSubstr("Ranking")));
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
