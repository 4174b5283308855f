/*
 * Reads back the event file to check which analytics events are written, how the file is kept
 * small and when the social service is told of an activation. TakeEvents empties the file as it
 * reads, so each call returns what was logged since the one before.
 */
#include <sstream>

#include "online/analytics/AnalyticsProxy.h"
#include "standins/analytics/EventFile.h"
#include "support/Game.h"

namespace VeskGame {
namespace {

using TableConsts::GateTypes;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

/// The lines of the event file since the last call.
std::vector<std::string> TakeEvents() {
    // A missing file counts as no events.
    std::istringstream file(Files::Read(EventFile::Location()).value_or(""));
    Files::Remove(EventFile::Location());
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

using Analytics = EmptyScene;

TEST_F(Analytics, LateLevelsAreThinnedOutAndAnExtraChapterReportsOnlyItsFirst) {
    // Level 300 writes two events, the general one and its own level_300. Level 301 writes just
    // the general one, and 350 has both again.
    for (const int level : {300, 301, 350}) {
        AnalyticsProxy::LogEventLevel(GateTypes::Normal, "19000001", level);
    }
    // In the extra chapter level 1 writes a single event, without the general one, and level 2
    // writes nothing.
    for (const int level : {1, 2}) {
        AnalyticsProxy::LogEventLevel(GateTypes::DLC, "19100002", level);
    }
    EXPECT_THAT(TakeEvents(), ElementsAre(EndsWith("fb_mobile_level_achieved 1 Level=300"), EndsWith(" level_300"),
                                          EndsWith("Level=301"), EndsWith("Level=350"), EndsWith(" level_350"),
                                          EndsWith(" dlc_19100002_1")));
}

TEST_F(Analytics, TheEventFileStaysSmallAndKeepsTheNewestLinesWhole) {
    for (int event = 0; event <= 3000; ++event) {
        AnalyticsProxy::LogEvent(fmt::format("event_{}", event));
    }
    EXPECT_LE(std::filesystem::file_size(EventFile::Location()), EventFile::MostBytes);
    const auto events = TakeEvents();
    // Trimming must leave a good part of the 3001 events, not just the latest few.
    ASSERT_GT(events.size(), 500u);
    // A first line that begins with its date shows that the cut fell between two lines.
    EXPECT_THAT(events.front(), testing::StartsWith("2030-"));
    EXPECT_THAT(events.back(), EndsWith("event_3000"));
}

TEST_F(Game, TheSocialServiceHearsOfTheStartAndOfEachReturnButNotOfAPause) {
    BootToMenu();
    // This also clears the start-up events, so the checks below see just the pause and the return.
    EXPECT_THAT(TakeEvents(), testing::Contains(EndsWith("social activated")));
    Application::Current().SetPaused(true);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    Application::Current().SetPaused(false);
    EXPECT_THAT(TakeEvents(), ElementsAre(EndsWith("social activated")));
}

}  // namespace
}  // namespace VeskGame
