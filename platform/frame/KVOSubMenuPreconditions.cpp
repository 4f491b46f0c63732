/*
 * Keeps one shared list of late types with their functions and asks it whether an object's
 * sub-menu may be offered. The first refusal ends the walk, and the object is asked for its menu
 * only after the list has agreed.
 */
#include "KVOSubMenuPreconditions.h"

#include <algorithm>

#include "KVOBaseUnknown.h"
#include "KVOIContextualSubMenu.h"

std::vector<KVOSubMenuPreconditions::Entry>& KVOSubMenuPreconditions::Entries() {
  // Made at the first call, so registering works even while static objects are still being
  // constructed.
  static std::vector<Entry> entries;
  return entries;
}

void KVOSubMenuPreconditions::Register(const char* lateType, Precondition precondition) {
  if (!lateType || !precondition) return;
  Entries().push_back({lateType, precondition});
}

void KVOSubMenuPreconditions::Unregister(const char* lateType, Precondition precondition) {
  if (!lateType) return;
  // Removes every entry equal in both type and function, duplicates included.
  std::erase_if(Entries(),
                [&](const Entry& e) { return e.lateType == lateType && e.precondition == precondition; });
}

int KVOSubMenuPreconditions::IsOffered(KVOBaseUnknown* object) {
  if (!object) return 0;
  // A precondition may register or withdraw others: the walk is over a copy.
  const std::vector<Entry> entries = Entries();
  // An entry withdrawn during the walk is still asked; one added counts from the next query.
  for (const Entry& e : entries)
    if (object->IsAKindOf(e.lateType.c_str()) && !e.precondition(object)) return 0;
  return 1;
}

KVOCmdAccess* KVOSubMenuPreconditions::GetOfferedSubMenu(KVOBaseUnknown* object) {
  if (!IsOffered(object)) return nullptr;
  KVOIContextualSubMenu_var menu(object);
  return menu ? menu->GetContextualSubMenu() : nullptr;
}
