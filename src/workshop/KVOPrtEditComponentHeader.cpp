/*
 * Connects a command header to a menu representation that is built when a menu asks for one.
 * Ordinary and contextual menus share the same creation and destruction. The object is read at
 * creation, so setting another one later affects only the menus created afterwards.
 */
#include "KVOPrtEditComponentHeader.h"

#include "KVOCmdStarter.h"
#include "KVOCommandDeletion.h"
#include "KVOISpecObject.h"
#include "KVOPrtEditComponentRep.h"

KVOPrtEditComponentHeader::KVOPrtEditComponentHeader(const KVOString& name, const KVOString& library,
                                                     const KVOString& className, void* argument)
    : KVOCommandHeader(name, library, className, argument, 1) {}

KVOPrtEditComponentHeader::~KVOPrtEditComponentHeader() = default;

KVOString KVOPrtEditComponentHeader::GetResourceFile(int level) {
  // This is another header's name; the menu items take the first part of their title from the same
  // catalog.
  static const KVOString own("KVOFrmActivateHeader");
  return level <= 0 ? own : KVOCommandHeader::GetResourceFile(level - 1);
}

KVOCmdStarterRep* KVOPrtEditComponentHeader::CreateMenuRep(KVOCmdStarter* starter, KVODialog* dialog) {
  return new KVOPrtEditComponentRep(starter, dialog, this, KVOISpecObject_var(_object));
}

void KVOPrtEditComponentHeader::DestroyMenuRep(KVOCmdStarter* starter) {
  if (!starter || !starter->GetRep()) return;
  KVOCommandDeletion(starter->GetRep());
  // Cleared after the deletion, so that a second call finds no representation and returns early.
  starter->ClearRep();
}

KVOCmdStarterRep* KVOPrtEditComponentHeader::CreateCtxMenuRep(KVOCmdStarter* starter, KVODialog* dialog) {
  return CreateMenuRep(starter, dialog);
}

void KVOPrtEditComponentHeader::DestroyCtxMenuRep(KVOCmdStarter* starter) {
  DestroyMenuRep(starter);
}

KVOString KVOPrtEditComponentHeader::GetFW() {
  return KVO_FRAMEWORK;
}
