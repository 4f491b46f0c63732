#include "KVORegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "KVOCallOnExit.h"

namespace {
// As many links as the system itself follows before it answers ELOOP.
constexpr int kMaxLinks = 40;

std::string Reason(int error) {
  return std::strerror(error);
}

// The file a path names once every symbolic link on its last component is followed; absent when that
// file does not exist yet. False with errno set when a link cannot be read or the chain is too long.
bool Resolve(const std::string& path, std::string& target, struct stat& st, bool& absent) {
  target = path;
  for (int links = 0;; ++links) {
    if (lstat(target.c_str(), &st) != 0) {
      absent = errno == ENOENT;
      return absent;
    }
    absent = false;
    if (!S_ISLNK(st.st_mode)) return true;
    if (links == kMaxLinks) {
      errno = ELOOP;
      return false;
    }
    char link[PATH_MAX];
    ssize_t n = readlink(target.c_str(), link, sizeof link);
    if (n < 0) return false;
    if (static_cast<size_t>(n) == sizeof link) {
      errno = ENAMETOOLONG;
      return false;
    }
    std::filesystem::path named(std::string(link, static_cast<size_t>(n)));
    target =
        named.is_absolute() ? named.string() : (std::filesystem::path(target).parent_path() / named).string();
  }
}

bool WriteAll(int fd, std::string_view text) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = EIO;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}
}  // namespace

bool KVORegularFile::Read(const std::string& path, std::size_t maxBytes, std::string& text,
                          std::string& problem) {
  text.clear();
  // Checked before opening, since opening a device can act on it, and again on what was opened, since
  // the path may have been replaced in between. Opening without blocking keeps a FIFO from holding us.
  struct stat st;
  if (stat(path.c_str(), &st) != 0) {
    problem = "cannot be read (" + Reason(errno) + ")";
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    problem = "cannot be read (not a regular file)";
    return false;
  }
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    problem = "cannot be read (" + Reason(errno) + ")";
    return false;
  }
  KVOCallOnExit closeFile([fd] { close(fd); });
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    problem = "cannot be read (not a regular file)";
    return false;
  }
  const std::string tooLarge = "cannot be read (larger than " + std::to_string(maxBytes) + " bytes)";
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    problem = tooLarge;
    return false;
  }
  text.reserve(static_cast<size_t>(st.st_size));
  // The file may grow while it is read: the limit holds for what is read, not for what stat said.
  char chunk[1 << 16];
  for (;;) {
    ssize_t n = read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      problem = "cannot be read (" + Reason(errno) + ")";
      text.clear();
      return false;
    }
    if (n == 0) return true;
    if (static_cast<size_t>(n) > maxBytes - text.size()) {
      problem = tooLarge;
      text.clear();
      return false;
    }
    text.append(chunk, static_cast<size_t>(n));
  }
}

bool KVORegularFile::Replace(const std::string& path, const std::string& text, std::string& problem) {
  return Replace(
      path,
      [&text](const Put& put) {
        put(text);
        return true;
      },
      problem);
}

bool KVORegularFile::Replace(const std::string& path, const std::function<bool(const Put& put)>& write,
                             std::string& problem) {
  std::string target;
  struct stat st;
  bool absent = false;
  if (!Resolve(path, target, st, absent)) {
    problem = "cannot be written (" + Reason(errno) + ")";
    return false;
  }
  if (!absent && !S_ISREG(st.st_mode)) {
    problem = "cannot be written (not a regular file)";
    return false;
  }
  // A new name that nothing else holds: an existing file or link there is never written through.
  std::string temp;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    temp = target + ".tmp" + std::to_string(getpid());
    if (attempt) {
      temp += '-';
      temp += std::to_string(attempt);
    }
    // Private until it has the target's mode; a new target takes the mode the umask gives.
    fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, absent ? 0666 : 0600);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    problem = "cannot be written (" + Reason(errno) + ")";
    return false;
  }
  KVOCallOnExit removeTemp([&temp] { unlink(temp.c_str()); });
  bool closed = false;
  KVOCallOnExit closeTemp([&] {
    if (!closed) close(fd);
  });
  bool ok = absent || fchmod(fd, st.st_mode & 07777) == 0;
  int error = errno;
  // After a failed write, the rest is not written: the failure is told once write is done.
  auto put = [&](std::string_view piece) {
    if (ok && !WriteAll(fd, piece)) {
      ok = false;
      error = errno;
    }
  };
  if (ok && !write(put)) return false;
  if (ok && fsync(fd) != 0) {
    ok = false;
    error = errno;
  }
  closed = true;
  if (close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && rename(temp.c_str(), target.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    problem = "cannot be written (" + Reason(error) + ")";
    return false;
  }
  removeTemp.Dismiss();
  return true;
}
