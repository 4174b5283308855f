/*
 * Writes shape lists as JSON text and reads them back, checking the exact text, the values that
 * survive and the inputs that are refused. A listener collects the type of each log entry, because
 * a read is judged twice: by what it returns and by what it logs.
 */
#include <gtest/gtest.h>

#include "play/levels/Layout.h"
#include "runtime/base/AppLocal.h"
#include "runtime/base/Log.h"
#include "runtime/base/Strings.h"

namespace VeskGame {
namespace {

using TableConsts::BodyTypes;

const std::string OneTarget = R"([{"Id":"30400001","Index":0,"BodyType":1,"Angle":0.0,"Width":1.0,"Height":1.0,)"
                              R"("PosX":0.0,"PosY":0.0,"PosZ":0.0,"RotX":0.0,"RotY":0.0,"RotZ":0.0}])";

class LayoutTest : public testing::Test {
protected:
    LayoutTest() {
        // The scope member is built before this body runs, and being declared last it ends before
        // the vector the listener writes to.
        Log::AddListener([this](const LogEntry& entry) { logged.push_back(entry.type); });
    }

    std::vector<LogType> logged;
    AppScope scope;
};

TEST_F(LayoutTest, WritesCompactTextWithRealsThatLookLikeReals) {
    const auto target = ShapeParamData::Create("30400001", 0, BodyTypes::Fixed);
    EXPECT_EQ(Layout::Write({}), "[]");
    EXPECT_EQ(Layout::Write({target}), OneTarget);

    // Reals get up to fifteen significant digits, so the float nearest 0.1 shows its tail, and
    // 2^-20 takes the exponent form. NaN, for which JSON has no number, is written as 0.0.
    const std::pair<float, std::string> forms[] = {
        {2.5f, "2.5"}, {-3, "-3.0"}, {0.1f, "0.100000001490116"}, {0x1p-20f, "9.5367431640625E-07"}, {NAN, "0.0"}};
    for (const auto& [real, token] : forms) {
        target->Angle = real;
        EXPECT_EQ(Layout::Write({target}), ReplaceAll(OneTarget, "\"Angle\":0.0", "\"Angle\":" + token));
    }
}

TEST_F(LayoutTest, ReadsBackExactlyWhatItWroteWithTheRotationWithinOneTurn) {
    const auto plank = std::make_shared<ShapeParamData>(
        ShapeParamData{"30100001", 7, BodyTypes::Dynamic, -12.3f, 2.7f, 0.1f, {1e-7f, -4.56789f, 1.5e20f}, 33.3f});
    const auto turned = ShapeParamData::Create("a \"quoted\" id", -1, BodyTypes::Fixed);
    turned->Rotate = -90;
    const auto nearlyUpright = ShapeParamData::Create("30100002", 2, BodyTypes::Fixed);
    // Adding 360 to this gives exactly 360 in float, which must come back as 0 to lie within one
    // turn.
    nearlyUpright->Rotate = -1e-6f;

    const auto read = Layout::Read(Layout::Write({plank, turned, nearlyUpright})).value();

    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(*read[0], *plank);
    EXPECT_EQ(read[1]->Id, turned->Id);
    EXPECT_EQ(read[1]->Rotate, 270);
    EXPECT_EQ(read[2]->Rotate, 0);
}

TEST_F(LayoutTest, TheLargestRealsReadBack) {
    const auto shape = ShapeParamData::Create("30100001", 0, BodyTypes::Fixed);
    // In fifteen digits the largest float rounds up to 3.40282346638529e38, a little above its
    // true value, and must still be read as that float and not refused as too large.
    shape->Pos = {std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(), 0};
    EXPECT_EQ(*Layout::Read(Layout::Write({shape})).value().at(0), *shape);
}

TEST_F(LayoutTest, WhatIsNoArrayIsEmptyAndANullElementIsADefaultRecord) {
    for (const char* text : {"", "null", "{}", "[]", "7"}) {
        EXPECT_EQ(Layout::Read(text), ShapeParamDatas()) << text;
    }
    EXPECT_TRUE(logged.empty());

    EXPECT_EQ(*Layout::Read("[null]").value().at(0), ShapeParamData());
    EXPECT_EQ(logged, std::vector{LogType::Warning});
}

TEST_F(LayoutTest, OneBadMemberOrHostileTextFailsTheWholeReadWithOneError) {
    // 1e39 is beyond float, and 2147483648 is one past the largest int. Width needs a real and
    // Index a whole number, so 1 and 0.0 are refused in the wrong place. The last text is valid
    // JSON whose length alone must fail it.
    const std::string texts[] = {
        ReplaceAll(OneTarget, "\"Width\":1.0", "\"Width\":1"),
        ReplaceAll(OneTarget, "\"Width\":1.0", "\"Width\":1e39"),
        ReplaceAll(OneTarget, "\"Index\":0", "\"Index\":0.0"),
        ReplaceAll(OneTarget, "\"Index\":0", "\"Index\":2147483648"),
        ReplaceAll(OneTarget, "\"RotY\":0.0,", ""),
        ReplaceAll(OneTarget, "\"30400001\"", "[]"),
        ReplaceAll(OneTarget, "}]", "},3]"),
        OneTarget.substr(0, 40),
        "[\"\xff\"]",
        std::string(100'000, '[') + std::string(100'000, ']'),
        OneTarget + std::string(1'000'000, ' '),
    };
    for (const std::string& text : texts) {
        logged.clear();
        EXPECT_FALSE(Layout::Read(text)) << text.substr(0, 200);
        EXPECT_EQ(logged, std::vector{LogType::Error});
    }
}

TEST_F(LayoutTest, HintCopiesAreFixedAndLeaveTheirSourcesAlone) {
    const auto source = ShapeParamData::Create("30100001", 3, BodyTypes::Dynamic);
    const auto copy = Layout::FixedCopies({source}).at(0);
    EXPECT_EQ(copy->Index, 3);
    EXPECT_EQ(copy->BodyType, BodyTypes::Fixed);
    EXPECT_EQ(source->BodyType, BodyTypes::Dynamic);
}

}  // namespace
}  // namespace VeskGame
