/*
 * Builds the contextual menu of a 3D element according to how it relates to another document. The
 * relation is settled first, from the import interface and then the external link, and picks the
 * first group of items. Component edition and positioning come after it.
 */
#include "KVOPrtSolidContextualSubMenu.h"

#include "KVOIDruPositioningSet.h"
#include "KVOIExternalLink.h"
#include "KVOIMechanicalImportInternal.h"

KVO_IMPLEMENT_EXTENSION(KVOPrtSolidContextualSubMenu, DataExtension, KVOExtIContextualSubMenu,
                        "GeometricalElement3D")
KVO_TIE(KVOIContextualSubMenu, KVOPrtSolidContextualSubMenu)

namespace {
// How the element relates to another document: none, imported, or linked to its source.
enum LinkKind { kNoLink = -1, kImported = 0, kLinked = 1 };
}  // namespace

KVOPrtSolidContextualSubMenu::KVOPrtSolidContextualSubMenu() {
  KVOExtIContextualSubMenu::Init();
}

// A copy builds its own chains.
KVOPrtSolidContextualSubMenu::KVOPrtSolidContextualSubMenu(const KVOPrtSolidContextualSubMenu& other)
    : KVOZOLTContextualSubMenu(other) {
  KVOExtIContextualSubMenu::Init();
}

// Takes nothing from the other sub-menu; this one keeps the chains it has.
KVOPrtSolidContextualSubMenu& KVOPrtSolidContextualSubMenu::operator=(const KVOPrtSolidContextualSubMenu&) {
  return *this;
}

KVOPrtSolidContextualSubMenu::~KVOPrtSolidContextualSubMenu() = default;

KVOBaseUnknown* KVOPrtSolidContextualSubMenu::CreateItself() {
  return new KVOPrtSolidContextualSubMenu;
}

KVOCmdAccess* KVOPrtSolidContextualSubMenu::GetContextualSubMenu() {
  RemoveOldChain();
  KVOBaseUnknown* object = Object();
  int kind = kNoLink;
  if (KVOIMechanicalImportInternal_var(object)) kind = kImported;
  KVOIExternalLink_var link(object);
  // Read after the import test, so the link's answer wins: an import, kind 0, whose link answers 1
  // gets the link items.
  if (link) kind = link->GetLinkKind();
  KVOCmdAccess* last = nullptr;
  switch (kind) {
    case kNoLink:
      AppendStarter("PrtResetProp", last);
      break;
    case kImported:
      Append(AddActiveInactiveItem(last), last);
      Append(AddIsolateItem(last), last);
      break;
    case kLinked:
      AddLinkItems(last, link.get(), _menu, last);
      break;
    // Any other kind a link may answer adds no group of its own, but the component edition below
    // still follows.
    default:
      break;
  }
  link = NULL_var;
  Append(AddFeatureStructureCmpEditItem(last), last);
  // Plain elements get no positioning; for the others only the exact answer 1 adds the item.
  if (kind == kImported || kind == kLinked)
    if (KVOIDruPositioningSet_var positioning = object; positioning && positioning->IsPositionable() == 1)
      AppendStarter("KVOZukImportPosition", last);
  return _menu;
}
