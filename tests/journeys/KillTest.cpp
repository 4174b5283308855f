#include <csignal>
#include <limits>
#include <random>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/data/DatabaseNames.h"
#include "core/services/ToolLang.h"
#include "core/ui/UIController.h"
#include "economy/items/WareHouseProxy.h"
#include "economy/rewards/daily/DailyBonusProxy.h"
#include "standins/store/StoreLedger.h"
#include "support/DamagedPage.h"
#include "support/Economy.h"
#include "support/Environment.h"
#include "support/Progress.h"
#include "support/SaveFiles.h"

namespace VeskGame {
namespace {

using Step = std::function<void()>;

constexpr std::string_view DangerMark = "danger";
constexpr int Never = std::numeric_limits<int>::max();

/// Which changes to the files of the data folder a kill is timed by.
enum class Changes {
    /// Every write, made, changed, removed or renamed.
    All,
    /// Only those that remove or rename a file, the journals of the databases apart: the steps between the files of a
    /// mend, of a restore and of a set of copies.
    RemovalsAndRenames,
};

/// Counts the changes to a folder's files, the log apart, from the moment that the danger mark appears in it.
class WriteCounter {
public:
    explicit WriteCounter(const Path& folder, Changes counted) : counted(counted) {
        if (inotify_add_watch(watch, folder.c_str(), IN_CREATE | IN_MODIFY | IN_DELETE | IN_MOVED_TO) < 0) {
            throw std::runtime_error("cannot watch the data folder");
        }
    }
    WriteCounter(const WriteCounter&) = delete;
    WriteCounter& operator=(const WriteCounter&) = delete;
    ~WriteCounter() { close(watch); }

    /// Waits a moment for further changes, and gives the count so far.
    int Poll() {
        alignas(inotify_event) std::array<char, 4096> buffer;
        pollfd request{watch, POLLIN};
        const ssize_t size = poll(&request, 1, 10) > 0 ? read(watch, buffer.data(), buffer.size()) : 0;
        for (ssize_t offset = 0; offset < size;) {
            const auto& event = reinterpret_cast<const inotify_event&>(buffer[offset]);
            const std::string_view name = event.len > 0 ? event.name : "";
            const bool isMoveOrRemoval = (event.mask & (IN_DELETE | IN_MOVED_TO)) != 0 && !name.ends_with("-journal");
            count += isCounting && name != "outLog.txt" && (counted == Changes::All || isMoveOrRemoval);
            isCounting |= name == DangerMark;
            offset += sizeof event + event.len;
        }
        return count;
    }

private:
    const int watch = inotify_init1(IN_CLOEXEC);
    const Changes counted;
    bool isCounting = false;
    int count = 0;
};

/// Kills the game while it writes, and starts it again. TOVALIN_KILLS says how often each test does, and TOVALIN_SEED
/// chooses the writes. The game runs only in child processes, since a process that has started threads cannot fork.
class Killed : public Economy {
protected:
    /// `prepare` makes the save, `play` is killed a day later somewhere after its `EnterDanger`, and `check` follows.
    void KillRepeatedly(const Step& prepare, const Step& play, const Step& check) {
        Run(prepare, 0s);
        const TemporaryFolder prepared;
        Replace(prepared.path, dataFolder.path);
        const int writes = Run(play, 24h);
        ASSERT_GT(writes, 0);

        const int seed = FromEnvironment("TOVALIN_SEED", 1);
        std::mt19937 random(seed);
        for (int left = FromEnvironment("TOVALIN_KILLS", 1); left > 0 && !HasFailure(); --left) {
            const int fatalWrite = std::uniform_int_distribution(1, writes)(random);
            SCOPED_TRACE(fmt::format("seed {}, killed after write {} of {}", seed, fatalWrite, writes));
            Replace(dataFolder.path, prepared.path);
            Run(play, 24h, fatalWrite);
            Run(check, 25h);
            for (const Path& file : std::filesystem::directory_iterator(dataFolder.path)) {
                EXPECT_TRUE(isSaveDamaged || file.filename().string().find("damaged") == std::string::npos)
                    << file.filename();
            }
        }
    }

    /// As `KillRepeatedly`, but killed once at each removal and rename that `play` makes, in turn.
    void KillAtEachStep(const Step& prepare, const Step& play, const Step& check) {
        Run(prepare, 0s);
        const TemporaryFolder prepared;
        Replace(prepared.path, dataFolder.path);
        const int steps = Run(play, 24h, Never, Changes::RemovalsAndRenames);
        ASSERT_GT(steps, 0);
        for (int fatalStep = 1; fatalStep <= steps && !HasFailure(); ++fatalStep) {
            SCOPED_TRACE(fmt::format("killed at step {} of {}", fatalStep, steps));
            Replace(dataFolder.path, prepared.path);
            Run(play, 24h, fatalStep, Changes::RemovalsAndRenames);
            Run(check, 25h);
        }
    }

    /// 42 coins and 6 stars are in the copies; 7 coins and 18 stars in the saves alone, of which the general one is
    /// then damaged.
    void PlayAfterTheCopiesAndDamage() {
        StartWith(42);
        PassLevels({3, 3});
        // The next start copies the saves as they are now; the later play is in the saves alone.
        Restart();
        MustWrite(GetProxy<AccountProxy>()->ChangeAccount([](ClientRWTableAccount& account) { account.Coin = 7; }));
        PassLevels({3, 3, 3, 3});
        Quit();
        const Path save = dataFolder.path / (std::string(DatabaseNames::Save) + ".db");
        ASSERT_TRUE(Files::Write(save, WithPageDamaged(save, "ClientRWTableDailyMission")));
    }

    /// The starter pack, bought with money, and then the general save deleted together with the copies.
    void BuyAndLoseTheSaveWithItsCopies() {
        StartWith(0);
        Tap("Window_Login/Shop");
        BuyInStore("Starter/Buy");
        Quit();
        RemoveCopies(dataFolder.path);
        std::filesystem::remove(dataFolder.path / (std::string(DatabaseNames::Save) + ".db"));
    }

    /// The pack's coins come again, and the day's claims stay made.
    void StartAfterTheLoss() {
        EnterDanger();
        BootToCalendar();
        RunFor(2s);
        EXPECT_EQ(Account().Coin, 2000);
        EXPECT_FALSE(DailyBonusProxy::IsArchiveDayExpire(GetProxy<DailyBonusProxy>()->GetArchive()));
    }

    void EnterDanger() { ASSERT_TRUE(Files::Write(dataFolder.path / DangerMark, "")); }

    /// Whether `prepare` damages the save, which is then set aside.
    bool isSaveDamaged = false;

    void BootToCalendar() {
        Boot([] { MustWrite(GetProxy<AccountProxy>()->SaveShownSubscription()); });
    }

private:
    static void Replace(const Path& folder, const Path& original) {
        std::filesystem::remove_all(folder);
        std::filesystem::copy(original, folder, std::filesystem::copy_options::recursive);
    }

    /// Runs the step in a child process, that long after the first start. Gives the number of writes seen.
    int Run(const Step& step, std::chrono::seconds later, int fatalWrite = Never, Changes counted = Changes::All) {
        WriteCounter writes(dataFolder.path, counted);
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child < 0) {
            throw std::runtime_error("cannot fork");
        }
        if (child == 0) {
            now += later;
            RunAndExit(step);
        }
        int status = 0;
        while (waitpid(child, &status, WNOHANG) == 0) {
            if (writes.Poll() >= fatalWrite) {
                kill(child, SIGKILL);
            }
        }
        const bool wasKilled = fatalWrite != Never && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        EXPECT_TRUE(status == 0 || wasKilled) << "the game ended with status " << status;
        return writes.Poll();
    }

    [[noreturn]] void RunAndExit(const Step& step) {
        try {
            step();
            TearDown();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        std::fflush(nullptr);
        _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
};

TEST_F(Killed, InTheFirstStartTheNextOneReachesTheFirstLevel) {
    const auto start = [this] {
        EnterDanger();
        Boot();
        EXPECT_TRUE(IsPanelOpening(PanelId::Window_Battle));
        // A save that the first start had begun is nothing of the player's: no save is told as lost.
        RunFor(1s);
        EXPECT_FALSE(IsPanelOpening(PanelId::Dialog_Confirm)) << ConfirmText();
    };
    KillRepeatedly([] {}, start, start);
}

TEST_F(Killed, InAnUpgradeTheOlderSaveStillArrivesWhole) {
    const auto leaveOlderSave = [this] {
        StartWith(700);
        PassLevels({3, 2, 1});
        Quit();
        // As a new version names its saves: the copies of the older ones name those.
        RemoveCopies(dataFolder.path);
        for (const std::string name : {DatabaseNames::Save, DatabaseNames::Progress}) {
            const std::string older = name.substr(0, name.rfind("_v")) + "_v0";
            std::filesystem::rename(dataFolder.path / (name + ".db"), dataFolder.path / (older + ".db"));
        }
    };
    const auto start = [this] {
        EnterDanger();
        Boot();
        EXPECT_EQ(Account().Coin, 700);
        EXPECT_EQ(Battle().GetWinStar(), 6);
    };
    KillRepeatedly(leaveOlderSave, start, start);
}

TEST_F(Killed, InMendingADamagedSaveAllThatCanBeReadStillArrives) {
    const auto damage = [this] {
        StartWith(42);
        Quit();
        RemoveCopies(dataFolder.path);
        const Path save = dataFolder.path / (std::string(DatabaseNames::Save) + ".db");
        ASSERT_TRUE(Files::Write(save, WithPageDamaged(save, "ClientRWTableDailyMission")));
    };
    const auto start = [this] {
        EnterDanger();
        Boot();
        EXPECT_EQ(Account().Coin, 42);
    };
    isSaveDamaged = true;
    KillRepeatedly(damage, start, start);
}

TEST_F(Killed, InPuttingBothSavesBackFromTheirCopiesOneMomentArrives) {
    const auto damage = [this] { PlayAfterTheCopiesAndDamage(); };
    const auto start = [this] {
        EnterDanger();
        Boot();
        EXPECT_EQ(std::pair(Account().Coin, Battle().GetWinStar()), std::pair(42, 6));
    };
    isSaveDamaged = true;
    KillRepeatedly(damage, start, start);
}

TEST_F(Killed, AtAnyStepOfPuttingTheSavesBackOneMomentArrivesWithTheDaysClaimsMade) {
    const auto damage = [this] { PlayAfterTheCopiesAndDamage(); };
    const auto start = [this] {
        EnterDanger();
        BootToCalendar();
        EXPECT_EQ(std::pair(Account().Coin, Battle().GetWinStar()), std::pair(42, 6));
        EXPECT_FALSE(DailyBonusProxy::IsArchiveDayExpire(GetProxy<DailyBonusProxy>()->GetArchive()));
    };
    isSaveDamaged = true;
    KillAtEachStep(damage, start, start);
}

TEST_F(Killed, AtAnyStepOfMendingASaveLostWithItsCopiesNoDayIsOpenAndWhatWasPaidForComesBack) {
    KillAtEachStep([this] { BuyAndLoseTheSaveWithItsCopies(); }, [this] { StartAfterTheLoss(); },
                   [this] { StartAfterTheLoss(); });
}

// The order is given again in one write with the end of its debt.
TEST_F(Killed, InGivingAgainWhatALostSaveHeldItComesOnce) {
    KillRepeatedly([this] { BuyAndLoseTheSaveWithItsCopies(); }, [this] { StartAfterTheLoss(); },
                   [this] { StartAfterTheLoss(); });
}

TEST_F(Killed, AtAnyStepOfARepairTheSavesAreOfOneMoment) {
    static constexpr const char* Skin = "40200002";
    const auto buyAfterAnOlderVersion = [this] {
        StartWith(1000);
        Quit();
        LeaveOlderSaveThatPlayedLonger(dataFolder.path);
        BootToMenu();
        Tap("Skins");
        Tap(fmt::format("202_{}/Buy", Skin));
    };
    const auto repair = [this] {
        BootToMenu();
        Tap("Window_Login/Settings");
        Tap("Dialog_Config/Repair");
        EnterDanger();
        Tap("Dialog_Confirm/Ok");
        RunFrames(3);
        EXPECT_EQ(ConfirmText(), ToolLang::GetMsg(ToolLang::LANG_Data_Repair_Done));
        EXPECT_EQ(Account().Coin, 1000);
    };
    const auto check = [this] {
        BootToMenu();
        const bool hasSkin = GetProxy<WareHouseProxy>()->GetSkin(Skin).has_value();
        EXPECT_EQ(std::pair(Account().Coin, hasSkin), hasSkin ? std::pair(700, true) : std::pair(1000, false));
    };
    KillAtEachStep(buyAfterAnOlderVersion, repair, check);
}

TEST_F(Killed, InMakingTheCopyOfASaveTheOneBeforeStaysWhole) {
    const auto keepCopy = [this] {
        StartWith(42);
        Quit();
        BootToMenu();
        RunFor(1s);
    };
    const auto start = [this] {
        EnterDanger();
        BootToMenu();
        RunFor(1s);
    };
    const auto loseSave = [this] {
        ASSERT_TRUE(Files::Write(dataFolder.path / (std::string(DatabaseNames::Save) + ".db"), ""));
        Boot();
        EXPECT_EQ(Account().Coin, 42);
    };
    isSaveDamaged = true;
    KillRepeatedly(keepCopy, start, loseSave);
}

TEST_F(Killed, InAPurchaseWhatTheStoreChargedArrivesOnce) {
    const auto buy = [this] {
        BootToMenu();
        Tap("Window_Login/Shop");
        Tap("Starter/Buy");
        EnterDanger();
        TapAndConfirm("StoreSheet/Buy");
    };
    const auto check = [this] {
        BootToMenu();
        RunFor(2s);
        const auto orders = StoreLedger::Load().orders;
        EXPECT_EQ(Account().Coin, 2000 * std::ssize(orders));
        EXPECT_TRUE(std::ranges::all_of(orders, &StoreLedger::Order::isFinished));
    };
    KillRepeatedly([this] { StartWith(0); }, buy, check);
}

TEST_F(Killed, InBuyingASkinThePlayerHasEitherItOrTheCoins) {
    const auto buy = [this] {
        BootToMenu();
        Tap("Skins");
        EnterDanger();
        Tap("202_40200002/Buy");
    };
    const auto check = [this] {
        BootToMenu();
        EXPECT_EQ(Account().Coin, GetProxy<WareHouseProxy>()->GetSkin("40200002") ? 100 : 400);
    };
    KillRepeatedly([this] { StartWith(400); }, buy, check);
}

TEST_F(Killed, InAClaimTheDaysBonusIsPaidOnce) {
    const auto claimIfOffered = [this] {
        BootToCalendar();
        EnterDanger();
        if (IsPanelOpening(PanelId::Dialog_DailyBonus)) {
            Tap("Dialog_DailyBonus/Buttons/Claim");
        }
        EXPECT_EQ(Account().Coin, 100);
    };
    KillRepeatedly([this] { StartWith(0); }, claimIfOffered, claimIfOffered);
}

TEST_F(Killed, InAPassTheStarsComeWithTheNextLevelAndNoExperienceComesTwice) {
    const auto pass = [this] {
        EnterLevel(2);
        EnterDanger();
        ASSERT_EQ(PlaySolution(), AttemptState::Passed);
        RunUntil([this] { return IsShown("Window_GameWin/Next"); });
    };
    const auto check = [this] {
        EnterLevel(2);
        const auto normal = TableConsts::GateTypes::Normal;
        EXPECT_EQ(Battle().IsPassed(normal, TableConsts::DefaultChapterIdNormal, 2),
                  Battle().IsLevelUnlock(normal, TableConsts::DefaultChapterIdNormal, 3));
        const bool hasLevelledUp = Account().UserLevel > 1;
        EXPECT_EQ(Account().Coin, hasLevelledUp ? 20 : 0);
        EXPECT_TRUE(!hasLevelledUp || Battle().IsExpDrawDone());
    };
    KillRepeatedly([this] { StartWith(0); }, pass, check);
}

TEST_F(Killed, InASkipNoCoinsGoWithoutThePass) {
    const auto skip = [this] {
        EnterLevel(2);
        Tap("Window_Battle/Hint");
        EnterDanger();
        Tap("Window_Battle/Skip");
        EXPECT_LT(Account().Coin, 1000);
    };
    const auto check = [this] {
        BootToMenu();
        EXPECT_TRUE(Account().Coin == 1000 || Battle().GetWinStar() == 3);
    };
    KillRepeatedly([this] { StartWith(1000); }, skip, check);
}

}  // namespace
}  // namespace VeskGame
