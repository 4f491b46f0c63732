/*
 * Appends starters to a menu chain while keeping track of its two ends, which the caller owns and
 * passes by reference.
 */
#include "KVOFecContextualSubMenu.h"

#include "KVOCmdStarter.h"

KVO_IMPLEMENT_CLASS(KVOFecContextualSubMenu, Implementation, KVOExtIContextualSubMenu)

KVOFecContextualSubMenu::KVOFecContextualSubMenu() = default;
KVOFecContextualSubMenu::~KVOFecContextualSubMenu() = default;

void KVOFecContextualSubMenu::UpdateFirstAndLast(KVOCmdAccess* item, KVOCmdAccess*& first,
                                                 KVOCmdAccess*& last) {
  if (!item) return;
  last = item;
  if (!first) first = item;
}

void KVOFecContextualSubMenu::AddLinkItems(KVOCmdAccess* last, KVOBaseUnknown* externalLink,
                                           KVOCmdAccess*& first, KVOCmdAccess*& lastOut) {
  // Set before the early return, so that without a link the caller gets its own last item back.
  lastOut = last;
  if (!externalLink) return;
  for (const char* name : {"UpdateLink", "Isolate"}) {
    auto* starter = new KVOCmdStarter(name, 2);
    starter->SetCommand(name, 0);
    // Linked before UpdateFirstAndLast moves lastOut to the new starter; the other way round, the
    // starter would be linked to itself.
    if (lastOut) lastOut->SetNext(starter);
    UpdateFirstAndLast(starter, first, lastOut);
  }
}
