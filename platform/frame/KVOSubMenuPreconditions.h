#pragma once
// The functions the frame consults before it offers an object's contextual sub-menu, each registered
// for a late type (objects of that type or of a type derived from it). A library registers its own at
// load and withdraws them at unload.
#include <string>
#include <vector>

class KVOBaseUnknown;
class KVOCmdAccess;

class KVOSubMenuPreconditions {
 public:
  using Precondition = int (*)(KVOBaseUnknown* object);

  static void Register(const char* lateType, Precondition precondition);
  static void Unregister(const char* lateType, Precondition precondition);
  // 1 when every precondition registered for a type of the object answers non-zero (so also when none
  // is); 0 for a null object.
  static int IsOffered(KVOBaseUnknown* object);
  // The object's sub-menu (KVOIContextualSubMenu) when it is offered, else null; the object keeps it.
  static KVOCmdAccess* GetOfferedSubMenu(KVOBaseUnknown* object);

 private:
  struct Entry {
    std::string lateType;
    Precondition precondition;
  };
  static std::vector<Entry>& Entries();
};
