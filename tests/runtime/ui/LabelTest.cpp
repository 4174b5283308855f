/*
 * Checks how labels lay out, draw and translate their text. Layout is read from the label's text
 * block, while the look is read from the page of the last batch in a freshly built draw list.
 * Since every such look draws the scene again, it also moves on the choice of a picture's density.
 * The language tests swap the function that supplies the texts, then select a language through the
 * shared Localization.
 */
#include <cctype>

#include "runtime/base/Strings.h"
#include "runtime/scene/Templates.h"
#include "runtime/system/Localization.h"
#include "runtime/system/Preferences.h"
#include "runtime/system/Screen.h"
#include "runtime/ui/Label.h"
#include "support/Game.h"

namespace VeskGame {
namespace {

class Labels : public EmptyScene {
protected:
    Label& Add(const std::string& yaml) { return *AddUi(yaml).GetComponentInChildren<Label>(); }

    static void Provide(std::vector<LanguageTexts> languages) {
        // The list is captured by copy, so the function can be called at any time after this one
        // has returned.
        Localization::Current().loadFunctionVesk = [languages] {
            return std::make_shared<const std::vector<LanguageTexts>>(languages);
        };
    }

    static void ProvideTwoLanguages() { Provide({{"Deutsch", {{"Play", "Spielen"}}}, {"English", {{"Play", "Go"}}}}); }

    static std::shared_ptr<const Page> DrawnPage() {
        const DrawList list = Application::Current().Draw();
        // The batch drawn last is taken for the label's, so a test must not leave another label in
        // front of it. Nothing visible gives null.
        return list.Batches().empty() ? nullptr : list.Batches().back().page;
    }
};

TEST_F(Labels, ATextWrapsThenShrinksThenIsCutShortAndAlwaysStaysInItsBox) {
    Label& label = Add("{size: [400, 120], Label: {style: body, size: 44}}");
    const auto layOut = [&](const std::string& text) -> const TextBlock& {
        label.SetText(text);
        EXPECT_LE(label.Block().Size().x, 401) << text;
        EXPECT_LE(label.Block().Size().y, 121) << text;
        return label.Block();
    };

    EXPECT_EQ(layOut("Two short lines of text").FontSize(), 44);
    // More than twice the font size of 44, so the text has wrapped onto a second line.
    EXPECT_GT(label.Block().Size().y, 88);
    // A single long word has no place to wrap, so it must shrink, and here that is enough.
    EXPECT_LT(layOut("Geschwindigkeitsbegrenzung").FontSize(), 44);
    EXPECT_FALSE(label.Block().Overflows());
    EXPECT_TRUE(layOut(std::string(500, 'W')).Overflows());
    EXPECT_TRUE(layOut("1\n2\n3\n4\n5\n6\n7\n8\n9").Overflows());
}

TEST_F(Labels, ALineBreaksNeitherAfterNorInsideANumberNorInsideAPhraseOfJapanese) {
    Provide(
        {{"Français", {{"LanguageTag", "fr"}}}, {"日本語", {{"LanguageTag", "ja"}}}, {"ไทย", {{"LanguageTag", "th"}}}});
    const auto linesAt = [&](int width, const std::string& text) {
        Label& label = Add(fmt::format("{{size: [{}, 600], Label: {{style: body, size: 44}}}}", width));
        label.SetText(text);
        return label.Block().LineTexts();
    };
    const std::string zeroWidthSpace = "\u200B";
    for (int width = 120; width <= 600; width += 20) {
        Localization::Current().SetLanguage("Français");
        for (const std::string& line : linesAt(width, "Gagner 3 étoiles ou 12 pièces")) {
            // A line that ends in a digit would have parted a number from its noun.
            EXPECT_FALSE(std::isdigit(Trim(line).back())) << width << ": " << line;
        }
        Localization::Current().SetLanguage("ไทย");
        for (const std::string& line : linesAt(width, "กู้คืนจากสำเนาวันที่ 31/12/2573 ความคืบหน้าหลังจากวันนั้นอาจหายไป")) {
            // A line may have no digit at all, but one digit means that the whole date must be on
            // it.
            EXPECT_TRUE(line.find_first_of("0123456789") == std::string::npos ||
                        line.find("31/12/2573") != std::string::npos)
                << width << ": " << line;
        }
        Localization::Current().SetLanguage("日本語");
        const auto lines = linesAt(width, "大丈夫！モンスターを" + zeroWidthSpace + "積もう。");
        // The last line ends where the text does and is left out. Adding 1 to the index avoids
        // subtracting from an unsigned size of zero.
        for (size_t line = 0; line + 1 < lines.size(); ++line) {
            EXPECT_TRUE(lines[line].ends_with("！") || lines[line].ends_with(zeroWidthSpace))
                << width << ": " << lines[line];
        }
    }
}

TEST_F(Labels, MarkupAndBrokenBytesAreOnlyText) {
    Label& label = Add("{Label: {text: x}}");
    const float oneLetter = label.Block().Size().x;
    label.SetText("<b>x</b>");
    // The tags make eight characters of one. Read as markup, the text would be about as wide as
    // the single x.
    EXPECT_GT(label.Block().Size().x, 4 * oneLetter);

    // The length of 5 keeps the zero byte and the b behind it, and the picture must be wide enough
    // to show that drawing didn't stop at a bad byte.
    label.SetText(std::string("a\xFF\xC3\0b", 5));
    EXPECT_GT(DrawnPage()->load(0).width, 3 * oneLetter);
}

TEST_F(Labels, EveryScriptOfTheGameHasItsGlyphs) {
    Label& label = Add("{Label: {text: Tiếng Việt Русский ไทย 한국어 日本語 繁體 简体}}");
    EXPECT_FALSE(label.Block().HasMissingGlyphs());
    // A private-use code point, for which the game's fonts have no glyph.
    label.SetText("\U0010FF00");
    EXPECT_TRUE(label.Block().HasMissingGlyphs());
}

/// The share of the opaque pixels whose colour is none that the style mixes from its letters and their outline.
float ShareInOtherColours(const Pixels& pixels, const TextStyle& style) {
    const glm::vec3 letters(style.color.r, style.color.g, style.color.b);
    const glm::vec3 outline =
        style.outline > 0 ? glm::vec3(style.outlineColor.r, style.outlineColor.g, style.outlineColor.b) : letters;
    const glm::vec3 along = outline - letters;
    int opaque = 0;
    int other = 0;
    for (size_t at = 0; at + 3 < pixels.rgba.size(); at += 4) {
        const glm::vec3 colour = glm::vec3(pixels.rgba[at], pixels.rgba[at + 1], pixels.rgba[at + 2]) / 255.0f;
        // Projects the colour onto the line from the letters' colour to the outline's. Without an
        // outline that line has no length, and the share is set to 0 instead of dividing by zero.
        const float share = glm::dot(along, along) > 0 ? glm::dot(colour - letters, along) / glm::dot(along, along) : 0;
        const glm::vec3 mixed = letters + along * std::clamp(share, 0.0f, 1.0f);
        // Leaves out the soft edges. With white letters and a black outline, mid-grey lies on the
        // line and isn't counted, while pure red is about 0.8 away from it and is.
        if (pixels.rgba[at + 3] > 200) {
            ++opaque;
            other += glm::distance(colour, mixed) > 0.25f;
        }
    }
    return opaque == 0 ? 0 : static_cast<float>(other) / static_cast<float>(opaque);
}

// An emoji is drawn as its font paints it, also in lettering with an outline, and not as a box or in one colour.
TEST_F(Labels, AnEmojiKeepsItsOwnColours) {
    for (const char* style : {"body", "outlined"}) {
        for (const std::string emoji : {"🐙", "😀", "👍🏽", "🇫🇷"}) {
            // Doubled braces are literal ones in a format string.
            Label& label = Add(fmt::format("{{size: [300, 120], Label: {{text: '{}', style: {}}}}}", emoji, style));
            EXPECT_FALSE(label.Block().HasMissingGlyphs()) << emoji;
            EXPECT_GT(label.Block().InkBounds().Size().x, 30) << emoji;
            EXPECT_GT(ShareInOtherColours(DrawnPage()->load(0), label.style), 0.3f) << emoji << " " << style;
            // Removed before the next round, so that the last batch belongs to the next label.
            label.Owner().Destroy();
            RunFrames();
        }
    }
    Label& plain = Add("{Label: {text: Anna, style: outlined}}");
    EXPECT_EQ(ShareInOtherColours(DrawnPage()->load(0), plain.style), 0);
    plain.SetText("Anna 🐙");
    EXPECT_GT(ShareInOtherColours(DrawnPage()->load(0), plain.style), 0.05f);
}

TEST_F(Labels, OnlyWhatNoFontDrawsIsLeftOutOfADrawableText) {
    EXPECT_EQ(TextBlock::Drawable("Anna 🐙😀 ไทย 日本 Tiếng"), "Anna 🐙😀 ไทย 日本 Tiếng");
    EXPECT_EQ(TextBlock::Drawable("👨‍👩‍👧 1️⃣"), "👨‍👩‍👧 1️⃣");
    // The first code point has no glyph and goes, whereas the variation selector stays although it
    // draws nothing by itself.
    EXPECT_EQ(TextBlock::Drawable("a\U0010FF00b\U000E0100"), "ab\U000E0100");
    // Only the x is checked, so what becomes of the broken byte is left open.
    EXPECT_EQ(TextBlock::Drawable(std::string("x\xFF", 2)).substr(0, 1), "x");
}

TEST_F(Labels, APictureFollowsTheScreenAndASettledScaleButNotATween) {
    Object& object = Add("{size: [400, 100], Label: {text: Sharp}}").Owner();
    object.scale = Vec2(0.3f);
    const auto first = DrawnPage();
    EXPECT_EQ(first->density, 1);
    // Each check draws once. A scale that differs from the draw before keeps the old picture, and
    // so does 1.0 when it settles, since the density is 1 already. After 2.0 the next draw finds
    // the scale unchanged and gets a picture of density 2.
    for (const float scale : {0.6f, 1.3f, 1.0f, 1.0f, 2.0f}) {
        object.scale = Vec2(scale);
        EXPECT_EQ(DrawnPage(), first) << scale;
    }
    EXPECT_EQ(DrawnPage()->density, 2);

    object.scale = Vec2(1);
    Screen::SetSize({540, 960});
    // The screen is half of 1080 by 1920, and here the new density comes with the very first draw.
    EXPECT_EQ(DrawnPage()->density, 0.5f);
    object.position.y = 5000;
    EXPECT_EQ(DrawnPage(), nullptr);
}

TEST_F(Labels, InTheWorldATextIsAsLargeAsInTheUi) {
    Label& inUi = Add("{size: [300, 100], Label: {text: A rather long caption}}");
    auto* inWorld = AddToWorld("{size: [3, 1], Label: {text: A rather long caption}}").GetComponent<Label>();
    // One unit of the world equals 100 of the UI, so the boxes of 3 and 300 match.
    EXPECT_NEAR(inWorld->TextBox().Size().x * 100, inUi.TextBox().Size().x, 0.1f);
}

TEST_F(Labels, AKeyFollowsTheLanguageUntilATextIsSet) {
    ProvideTwoLanguages();
    Label& label = Add("{Label: {key: Play}}");
    EXPECT_EQ(label.Text(), "Go");
    Localization::Current().SetLanguage("Deutsch");
    EXPECT_EQ(label.Text(), "Spielen");
    // Setting a text cuts the tie to the key, so the later change of language leaves the 7 in
    // place.
    label.SetText("7");
    Localization::Current().SetLanguage("English");
    EXPECT_EQ(label.Text(), "7");

    EXPECT_EQ(Templates::InstantiateText("{Label: {key: Paly}}", label.Owner()), nullptr);
    ExpectError("unknown text key 'Paly'");
}

TEST_F(Labels, AnUnknownLanguageOrAFailingProviderKeepsTheSelection) {
    Localization& localization = Localization::Current();
    Preferences::Set("Language", "Gone");
    ProvideTwoLanguages();
    // The saved language isn't on offer, so the first in the list is taken.
    EXPECT_EQ(localization.Language(), "Deutsch");

    localization.SetLanguage("English");
    // An unknown name still returns true, but both the selection and the saved preference stay
    // English.
    EXPECT_TRUE(localization.SetLanguage("Elvish"));
    EXPECT_EQ(Preferences::Get("Language"), "English");

    Provide({});
    EXPECT_FALSE(localization.SetLanguage("Deutsch"));
    ExpectError("加载到到多国语言为空错误！");
    localization.loadFunctionVesk = [] { return nullptr; };
    EXPECT_FALSE(localization.SetLanguage("Deutsch"));
    ExpectError("未加载到多国语言错误！");
    // After an empty list and a null one the texts loaded before are still in use.
    EXPECT_EQ(localization.Get("Play"), "Go");
}

}  // namespace
}  // namespace VeskGame
