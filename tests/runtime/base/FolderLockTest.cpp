/*
 * A folder's lock is taken by the constructor and given up by the destructor, and its state tells
 * a lock held elsewhere from a folder that cannot be locked.
 */
#include <gmock/gmock.h>

#include "runtime/base/Files.h"
#include "support/TemporaryFolder.h"

namespace VeskGame {
namespace {

using State = Files::FolderLock::State;

TEST(FolderLock, IsHeldByOneAtATimeEvenWithinOneProcess) {
    const TemporaryFolder folder;
    {
        const Files::FolderLock first(folder.path);
        EXPECT_EQ(first.GetState(), State::Held);
        const Files::FolderLock second(folder.path);
        EXPECT_EQ(second.GetState(), State::Busy);
    }
    // Both locks ended with the block above, so the folder is free again.
    EXPECT_EQ(Files::FolderLock(folder.path).GetState(), State::Held);
    EXPECT_EQ(Files::FolderLock(folder.path / "missing").GetState(), State::Unavailable);
}

}  // namespace
}  // namespace VeskGame
