/*
 * Downloads images from a scripted server into the data folder and checks which requests go out,
 * which files stay and what the downloader remembers. Fetch hands over the ids and then waits
 * until the downloader's object goes inactive, so the checks see a finished run.
 */
#include "online/OnlineGame.h"
#include "online/promotion/Downloader.h"
#include "support/FullDisk.h"

namespace VeskGame {
namespace {

class Downloads : public OnlineGame {
protected:
    void SetUp() override { BootToMenu(); }

    void Fetch(const std::vector<std::string>& ids) {
        std::vector<ClientRWTablePushAD> ads;
        for (const std::string& id : ids) {
            ads.push_back({.Id = id, .Img = server.Url(id)});
        }
        Downloader::Instance()->Download(ads);
        Await([] { return !Downloader::Instance()->Owner().IsActive(); });
    }
};

TEST_F(Downloads, EachImageIsFetchedOnceAndAStoredOneIsKept) {
    server.On("new", {"fresh"});
    server.On("old", {"fresh"});
    ASSERT_TRUE(Files::Write(dataFolder.path / "old", "stored"));
    Fetch({"new", "old"});
    // The second round finds both files in place, so "new" still has one request in all.
    Fetch({"new", "old"});

    EXPECT_EQ(server.Received("new").size(), 1u);
    EXPECT_EQ(Files::Read(dataFolder.path / "new"), "fresh");
    EXPECT_EQ(Files::Read(dataFolder.path / "old"), "stored");
    EXPECT_TRUE(Downloader::Instance()->GetItem("old")->IsDone);
}

TEST_F(Downloads, AFailingImageIsTriedFourTimesLeavesNoFileAndCanBeQueuedAgain) {
    server.On("cut", {.body = "half of it", .isCutOff = true});
    server.On("huge", {std::string(5 << 20, 'x')});
    server.On("good", {"image"});
    Fetch({"cut", "huge", "good"});

    EXPECT_EQ(server.Received("cut").size(), 4u);
    EXPECT_FALSE(Files::Exists(dataFolder.path / "cut") || Files::Exists(dataFolder.path / "huge"));
    // Only "good" stays in the list; the two that failed leave it, which lets "cut" be queued
    // again below.
    EXPECT_EQ(Downloader::Instance()->LoadList.size(), 1u);
    EXPECT_TRUE(Downloader::Instance()->IsLoadDone);

    server.On("cut", {"whole"});
    Fetch({"cut"});
    EXPECT_EQ(Files::Read(dataFolder.path / "cut"), "whole");
}

TEST_F(Downloads, AnImageThatCannotBeWrittenIsNotDone) {
    server.On("image", {"more than fits"});
    // Has to stand before the fetch and lasts to the end of the test.
    const FullDisk fullDisk(4);
    Fetch({"image"});

    ExpectError("cannot write");
    EXPECT_FALSE(Downloader::Instance()->GetItem("image"));
    EXPECT_FALSE(Files::Exists(dataFolder.path / "image"));
}

}  // namespace
}  // namespace VeskGame
