#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VeskGame {

using Path = std::filesystem::path;

namespace Files {

/// What was shipped with the program: the folder "assets" beside the folder that holds the executable.
const Path& AssetFolder();
/// The player's persistent data folder, which the application sets when it starts.
const Path& DataFolder();
void SetDataFolder(Path folder);

std::optional<std::string> Read(const Path& path);
/// Writes under a temporary name, flushes and renames, so that the file is either as it was or whole, and stays so
/// through a power cut. Missing folders are made. A failure is logged, and leaves its cause in `errno`.
[[nodiscard]] bool Write(const Path& path, std::string_view bytes);
/// The name under which `Write` puts a file's bytes before they take its place.
Path WritingPath(const Path& path);
/// Renames a file, and makes the new name last through a power cut: a rename is kept only once its folder is.
void Rename(const Path& from, const Path& to, std::error_code& error);
/// Makes the names in the folder last through a power cut. False when the folder cannot be written to disk.
bool SyncFolder(const Path& folder);
[[nodiscard]] bool Append(const Path& path, std::string_view bytes);
bool Exists(const Path& path);
/// True when the file is gone afterwards.
bool Remove(const Path& path);
/// The files with that extension anywhere beneath the folder, sorted.
std::vector<Path> FindAll(const Path& folder, std::string_view extension);

/// An exclusive hold on a folder, for as long as this lives. It leaves no file behind: the system keeps the lock on
/// the folder itself, so a process that ends in any way, killed or not, leaves none. A process that forks shares it
/// with the child.
class FolderLock {
public:
    enum class State {
        Held,
        /// Another holds the folder.
        Busy,
        /// The folder cannot be opened, as when it is missing, or its file system keeps no such locks.
        Unavailable,
    };

    explicit FolderLock(const Path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    State GetState() const { return state; }
    /// Why the lock is unavailable.
    const std::string& Fault() const { return fault; }

private:
    int descriptor = -1;
    State state = State::Unavailable;
    std::string fault;
};

}  // namespace Files
}  // namespace VeskGame
