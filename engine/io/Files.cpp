/*
 * Reads pull a whole file through one descriptor, and both kinds of write end in
 * ReplaceAtomically, which fills a temporary file and renames it over the target. The temporary's
 * name carries the id of this process, which is how RemoveStaleTemporaries later tells a leftover
 * from a file another process may still be writing. Log texts take their reason from errno, so it
 * has to be read before a later call changes it.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Empty in normal running. Zero is a meaningful value, a crash before the first byte, so emptiness
// and not zero marks it as unset.
std::optional<std::size_t> crashAfterBytes;

// Owns one POSIX file descriptor.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    // The source is set to -1, otherwise both destructors would close the same number, perhaps
    // after another open had reused it.
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor& operator=(FileDescriptor&&) = delete;

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // Closing can report a delayed write error, so it is checked before the rename.
    bool Close() {
        const int fd = fd_;
        // Cleared before closing, so the destructor does not close the number again even when
        // close reports an error.
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

std::string Reason() {
    return std::strerror(errno);
}

void LogWriteError(const std::filesystem::path& path, std::string_view what) {
    Log::Error("Could not write " + path.string() + " (" + std::string(what) + "): " + Reason());
}

// Writes until nothing is left, since write may accept only part: if it takes 4 of 10 bytes, the
// view shrinks to the last 6. A call interrupted by a signal is repeated, and any other error
// returns false with errno set for the caller's log.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A bare name such as "Level.json" has an empty parent, which could not be opened as a directory,
// so it becomes ".".
std::filesystem::path DirectoryOf(const std::filesystem::path& path) {
    const std::filesystem::path parent = path.parent_path();
    return parent.empty() ? std::filesystem::path(".") : parent;
}

// A rename is only durable once the directory entry itself reaches the disk.
bool SyncDirectory(const std::filesystem::path& directory) {
    FileDescriptor fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.Valid() && ::fsync(fd.Get()) == 0;
}

constexpr std::string_view kTemporaryMark = ".tmp-";

// A hidden name beside the target, unique within the process, that nothing reads as the file:
// ".<name>.tmp-<process id>-<counter>".
FileDescriptor CreateTemporary(const std::filesystem::path& target, std::filesystem::path& temporary) {
    // Atomic, so that writes on different threads draw different numbers.
    static std::atomic<unsigned> counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = target.filename().string();
        name.insert(0, 1, '.');
        name += kTemporaryMark;
        name += std::to_string(::getpid()) + "-" + std::to_string(counter++);
        temporary = DirectoryOf(target) / name;
        // O_EXCL makes the open fail when the name exists, so a leftover is never overwritten.
        // Only that case tries the next number; other errors go straight back as an invalid
        // descriptor with errno intact.
        FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (fd.Valid() || errno != EEXIST) return fd;
    }
    return FileDescriptor(-1);
}

bool ReplaceAtomically(const std::filesystem::path& target, std::string_view prefix, std::string_view body) {
    std::filesystem::path temporary;
    FileDescriptor fd = CreateTemporary(target, temporary);
    if (!fd.Valid()) {
        LogWriteError(target, "creating a temporary file");
        return false;
    }

    // Writes the truncated content and leaves the temporary file in place, with the target
    // untouched. With a 3-byte prefix, the body "hello" and a limit of 4, the file holds the
    // prefix and "h". The setting is cleared first, so later writes run normally.
    if (crashAfterBytes) {
        std::string content = std::string(prefix) + std::string(body);
        content.resize(std::min(content.size(), *crashAfterBytes));
        crashAfterBytes.reset();
        WriteAll(fd.Get(), content);
        return false;
    }

    auto fail = [&](std::string_view what) {
        // Logged before the removal, which could overwrite errno.
        LogWriteError(target, what);
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    };
    // The order matters: content is written, flushed and closed before the rename. Renaming first
    // could leave the target's name on incomplete data after a power loss.
    if (!WriteAll(fd.Get(), prefix) || !WriteAll(fd.Get(), body)) return fail("writing");
    if (::fsync(fd.Get()) != 0) return fail("flushing");
    if (!fd.Close()) return fail("closing");
    if (::rename(temporary.c_str(), target.c_str()) != 0) return fail("replacing");
    // Only a warning, because the target already has its new content. Returning false would tell
    // the caller that the old content is still there.
    if (!SyncDirectory(DirectoryOf(target)))
        Log::Warning("Could not flush the directory of " + target.string() + ": " + Reason());
    return true;
}

std::optional<std::string> ReadWhole(const std::filesystem::path& path) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.Valid()) {
        if (errno != ENOENT) Log::Error("Could not read " + path.string() + ": " + Reason());
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        Log::Error("Could not read " + path.string() + ": not a regular file");
        return std::nullopt;
    }
    std::string content;
    // The size is just a hint to save reallocations. The loop below reads to the end of the file,
    // so one that grows or shrinks meanwhile is still read correctly.
    content.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t count = ::read(fd.Get(), buffer, sizeof buffer);
        if (count == 0) break;
        if (count < 0) {
            if (errno == EINTR) continue;
            Log::Error("Could not read " + path.string() + ": " + Reason());
            return std::nullopt;
        }
        content.append(buffer, static_cast<std::size_t>(count));
    }
    return content;
}

// Nine digits at most keeps the value within 999999999, so the later conversion to a number cannot
// overflow.
bool AllDigits(std::string_view text) {
    return !text.empty() && text.size() <= 9 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The process that made a temporary file, when `name` is one.
std::optional<pid_t> TemporaryOwner(std::string_view name) {
    // Searched from the right, as the target's own name may contain the mark. For ".a.tmp-12-3"
    // the mark is at 2, the numbers are "12-3" and the owner is 12. A mark before position 2
    // leaves no room for a target name after the dot.
    const std::size_t mark = name.rfind(kTemporaryMark);
    if (!name.starts_with('.') || mark == std::string_view::npos || mark < 2) return std::nullopt;
    const std::string_view numbers = name.substr(mark + kTemporaryMark.size());
    const std::size_t dash = numbers.find('-');
    if (dash == std::string_view::npos || !AllDigits(numbers.substr(0, dash)) ||
        !AllDigits(numbers.substr(dash + 1)))
        return std::nullopt;
    return static_cast<pid_t>(std::stol(std::string(numbers.substr(0, dash))));
}

// At start-up nothing of this process is being written, so its own id counts as gone too.
bool StillRunning(pid_t process) {
    if (process == ::getpid() || process <= 0) return false;
    // Signal 0 delivers nothing and only tests for the process. An error other than ESRCH, such as
    // lacking permission to signal it, counts as running, so its file is kept.
    return ::kill(process, 0) == 0 || errno != ESRCH;
}

}  // namespace

std::optional<std::string> Files::ReadText(const std::filesystem::path& path) {
    std::optional<std::string> text = ReadWhole(path);
    if (text && text->starts_with(kBom)) text->erase(0, kBom.size());
    return text;
}

std::optional<std::vector<unsigned char>> Files::ReadBytes(const std::filesystem::path& path) {
    std::optional<std::string> content = ReadWhole(path);
    if (!content) return std::nullopt;
    return std::vector<unsigned char>(content->begin(), content->end());
}

bool Files::WriteText(const std::filesystem::path& path, std::string_view text, bool withBom) {
    return ReplaceAtomically(path, withBom ? kBom : std::string_view(), text);
}

bool Files::WriteBytes(const std::filesystem::path& path, std::span<const unsigned char> bytes) {
    return ReplaceAtomically(path, {},
                             std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool Files::Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::optional<std::filesystem::path> Files::MoveAside(const std::filesystem::path& path,
                                                      std::string_view suffix) {
    const std::string base = path.string() + std::string(suffix);
    std::filesystem::path aside = base;
    std::error_code error;
    // symlink_status does not follow links, so a link whose target is gone still counts as a taken
    // name and is not replaced by the rename.
    for (int number = 1; std::filesystem::exists(std::filesystem::symlink_status(aside, error)); ++number)
        aside = base + "." + std::to_string(number);
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        Log::Error("Could not move " + path.string() + " aside to " + aside.string() + ": " + Reason());
        return std::nullopt;
    }
    SyncDirectory(DirectoryOf(path));
    return aside;
}

int Files::RemoveStaleTemporaries(const std::filesystem::path& directory) {
    int removed = 0;
    std::error_code error;
    // The error-code forms keep a missing or unreadable directory from throwing; the loop ends and
    // the warning below reports it. Files removed before an error still count.
    for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        const std::optional<pid_t> owner = TemporaryOwner(it->path().filename().string());
        std::error_code kind;
        if (!owner || StillRunning(*owner) || !it->is_regular_file(kind)) continue;
        if (::unlink(it->path().c_str()) != 0) {
            Log::Warning("Could not remove the stale temporary file " + it->path().string() + ": " +
                         Reason());
            continue;
        }
        Log::Info("removed " + it->path().string() + ", left by a write that did not finish");
        ++removed;
    }
    if (error)
        Log::Warning("Could not look for stale temporary files in " + directory.string() + ": " +
                     error.message());
    return removed;
}

void Files::SimulateCrashInNextWrite(std::size_t bytesBeforeCrash) {
    crashAfterBytes = bytesBeforeCrash;
}

}  // namespace engine
