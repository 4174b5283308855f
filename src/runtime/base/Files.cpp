#include "runtime/base/Files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "runtime/base/AppLocal.h"
#include "runtime/base/Log.h"

namespace VeskGame::Files {
namespace {

struct Folders {
    Path data;
};

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File Open(const Path& path, const char* mode) {
    return {std::fopen(path.c_str(), mode), &std::fclose};
}

bool Put(const File& file, std::string_view bytes) {
    return file && (bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size()) &&
           std::fflush(file.get()) == 0;
}

bool LogFailedWrite(const Path& path) {
    const std::string reason = std::strerror(errno);
    Log::Error("cannot write {}: {}", path.string(), reason);
    return false;
}

}  // namespace

const Path& AssetFolder() {
    static const Path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    return folder;
}

const Path& DataFolder() {
    return AppLocal<Folders>().data;
}

void SetDataFolder(Path folder) {
    AppLocal<Folders>().data = std::move(folder);
}

std::optional<std::string> Read(const Path& path) {
    const File file = Open(path, "rb");
    if (!file) {
        return std::nullopt;
    }
    std::string bytes;
    std::array<char, 16384> chunk;
    while (const size_t count = std::fread(chunk.data(), 1, chunk.size(), file.get())) {
        bytes.append(chunk.data(), count);
    }
    return std::ferror(file.get()) ? std::nullopt : std::optional(std::move(bytes));
}

bool Write(const Path& path, std::string_view bytes) {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    const Path temporary = WritingPath(path);
    const File file = Open(temporary, "wb");
    if (Put(file, bytes) && fsync(fileno(file.get())) == 0 && std::rename(temporary.c_str(), path.c_str()) == 0) {
        SyncFolder(path.parent_path());
        return true;
    }
    const int cause = errno;
    LogFailedWrite(path);
    Remove(temporary);
    errno = cause;
    return false;
}

Path WritingPath(const Path& path) {
    return path.string() + ".tmp";
}

void Rename(const Path& from, const Path& to, std::error_code& error) {
    std::filesystem::rename(from, to, error);
    if (!error && !SyncFolder(to.parent_path())) {
        error = std::error_code(errno, std::generic_category());
    }
}

bool SyncFolder(const Path& folder) {
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    const bool isSynced = fsync(descriptor) == 0;
    const int cause = errno;
    close(descriptor);
    errno = cause;
    return isSynced;
}

bool Append(const Path& path, std::string_view bytes) {
    return Put(Open(path, "ab"), bytes) || LogFailedWrite(path);
}

bool Exists(const Path& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

bool Remove(const Path& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    return !error;
}

std::vector<Path> FindAll(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    return files;
}

FolderLock::FolderLock(const Path& folder) {
    // The lock is on the folder itself, which nobody can remove while the saves in it remain: a lock file beside them
    // could be deleted while the game runs, and the next copy would lock a new one. A lock by `flock` belongs to the
    // open file, not to the process, so a second one in the same process is refused as well. Reading the folder is all
    // that it takes, so a write-protected folder is held like any other.
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        fault = std::strerror(errno);
        return;
    }
    while (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR) {
            state = errno == EWOULDBLOCK ? State::Busy : State::Unavailable;
            fault = std::strerror(errno);
            return;
        }
    }
    state = State::Held;
}

FolderLock::~FolderLock() {
    if (descriptor >= 0) {
        close(descriptor);
    }
}

}  // namespace VeskGame::Files
