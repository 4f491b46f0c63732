#pragma once
// Reads and replaces files that the platform keeps its data in: documents, catalogs, settings and
// standards. Only regular files are read or replaced; a FIFO, a device or a folder is refused before
// anything reads from it or writes over it, so none can block a reader or be swapped for a file.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

class KVORegularFile {
 public:
  // The whole content of the regular file path names (through symbolic links). False with problem set
  // to "cannot be read (<reason>)" when it cannot be read, is not a regular file or holds more than
  // maxBytes.
  static bool Read(const std::string& path, std::size_t maxBytes, std::string& text, std::string& problem);

  // Writes text to a new file beside the target, then renames it over the target, so a failure at any
  // step leaves the target as it was and no new file behind. A symbolic link is followed to the file it
  // names, which is replaced and keeps its mode; a new file takes the usual mode. False with problem set
  // to "cannot be written (<reason>)" when the target is not a regular file or a step fails.
  static bool Replace(const std::string& path, const std::string& text, std::string& problem);
  // The same with the text written piece by piece, so that it need never be held whole: write is given
  // put, which adds a piece to the new file. When write answers false, or throws, the target is left as
  // it was and no new file behind; Replace answers false then, problem left to the caller.
  using Put = std::function<void(std::string_view piece)>;
  static bool Replace(const std::string& path, const std::function<bool(const Put& put)>& write,
                      std::string& problem);
};
