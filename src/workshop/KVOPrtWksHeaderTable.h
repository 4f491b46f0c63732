#pragma once
// The command headers of the part workbench, built from one table: each row names the header's
// identifier, library, command class and argument, the class of header that carries them with the
// values only that class takes, the settings applied once it is built and the UI-level switch it is built
// under. Every other piece of the workbench names these headers by identifier only.
#include <string>

#include "KVOInterface.h"

class KVO_EXPORT KVOPrtWksHeaderTable {
 public:
  // Builds a fresh set of headers, in table order, for the frame to own: the duplicate identifier
  // "EditParmFeature" is built twice. Argument objects are made on first use and shared by every later
  // run until the library unloads. A header that cannot be allocated is left out.
  static void CreateHeaders();
  // How a command's argument reads when it is one of the table's argument objects: "-" for none, a
  // quoted text, or the object's kind and values; "unknown" for any other pointer.
  static std::string DescribeArgument(const void* argument);
};
