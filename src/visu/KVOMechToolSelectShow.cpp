/*
 * Decides which element a select or show applies to, through a chain of tests whose order matters:
 * ordered sets are filtered first, then internal tools hand the question to a father, and only
 * then do the editor and the UI-active part count. A pick inside the active part ends at the leaf,
 * at the element governing the show of its geometry, or at the tool itself. A pick outside it goes
 * to ElementInOtherPart, which shortens a copy of the path and asks again higher up.
 */
#include "KVOMechToolSelectShow.h"

#include "KVOGofSetServices.h"
#include "KVOI3DGeometricalElement.h"
#include "KVOIBRepAccess.h"
#include "KVOIBasicTool.h"
#include "KVOIDimDimensionStyle.h"
#include "KVOIPrtPart.h"
#include "KVOKind.h"
#include "KVOWoxObjectQueries.h"
#include "KVOZOLTPathAnalyse.h"
#include "KVOZOLTServices.h"
#include "KVOZOLTVisuInternalServices.h"

KVO_IMPLEMENT_EXTENSION(KVOMechToolSelectShow, DataExtension, KVOExtISelectShow, "MechanicalTool", "HYXTool",
                        "HYXWSupportSet", "MechanicalVisuSet", "ToolBox", "HybridBody")
KVO_TIE(KVOISelectShow, KVOMechToolSelectShow)

using namespace KVOWoxObjectQueries;

namespace {
// What the select/show of the element answers for the path; null without one.
KVOBaseUnknown* AskSelectShow(KVOBaseUnknown* element, KVOPathElement* path) {
  // The handle queries the interface, so an element that does not answer it gives null just as a
  // null answer would.
  KVOISelectShow_var selectShow(element);
  return selectShow ? selectShow->GetElement(path) : nullptr;
}
}  // namespace

KVOBaseUnknown* KVOMechToolSelectShow::GetElement(KVOPathElement* path) {
  KVOBaseUnknown* tool = GetImpl(0);
  if (!path) return tool;
  KVOBaseUnknown* leaf = path->GetLeafElement();
  // An ordered set passes only when its father is exactly the part or when it has no father; in
  // any other place the pick applies to nothing.
  if (leaf && KVOGofSetServices::IsAnOrderedSet(leaf) == S_OK) {
    KVOISpecObject_var father = FatherOf(leaf);
    if (father && !IsExactly(father, "MechanicalPart")) return nullptr;
  }
  if (KVOZOLTVisuInternalServices::IsInternal(KVOBaseUnknown_var(tool)))
    return AskSelectShow(KVOZOLTServices(tool).Father(IID_KVOIBasicTool), path);
  // Without an editor there is no UI-active part to compare with, so the tool answers for itself.
  if (!KVOZOLTServices::Editor()) return tool;

  const KVOPathElement uiActive = KVOZOLTServices::UIActivePath();
  KVOBaseUnknown_var active = KVOZOLTPathAnalyse(&uiActive).Search(IID_KVOIPrtPart);
  // An active part absent from the path means the pick lies in another part; with no active part
  // found, the pick is treated as local.
  if (active && !path->FindElement(active)) return ElementInOtherPart(path);
  if (!leaf || Same(leaf, tool)) return tool;
  // Dimensions and literals answer for themselves, before the geometry search could replace them
  // with another element.
  if (KVOIDimDimensionStyle_var(leaf) || leaf->GetImpl()->IsAKindOf("Literal"_kind)) return leaf->GetImpl();
  KVOBaseUnknown_var geometry = KVOZOLTPathAnalyse(path).Search(IID_KVOI3DGeometricalElement);
  if (!geometry) return tool;
  const int brep = KVOIBRepAccess_var(leaf) ? 1 : 0;
  // With no governing element the pick falls back on the tool, so this last step does not give
  // null on that account.
  KVOBaseUnknown_var governing = KVOZOLTVisuInternalServices::GetElementForNoShow(geometry, brep);
  return governing ? governing->GetImpl() : tool;
}

KVOBaseUnknown* KVOMechToolSelectShow::ElementInOtherPart(KVOPathElement* path) {
  KVOBaseUnknown* tool = GetImpl(0);
  KVOBaseUnknown_var pickedPart = KVOZOLTPathAnalyse(path).Search(IID_KVOIPrtPart);
  KVOBaseUnknown* last = pickedPart ? pickedPart.get() : tool;
  // What stays of the path above the picked part (above the tool when the path names no part).
  KVOClassHandle<KVOPathElement> above;
  above.Attach(path->Clone());  // handed over with one reference
  path->InitToLeafElement();
  // The walk runs on the original path while elements leave the clone, so removing them does not
  // disturb the iteration. For Root/Part/Body picked in Part, the clone keeps Root.
  while (KVOBaseUnknown* element = path->NextFatherElement()) {
    above->RemoveElement(element);
    // Tested after the removal, so the picked part itself goes too; otherwise the search below
    // could find the part again.
    if (Same(element, last)) break;
  }
  return AskSelectShow(KVOZOLTPathAnalyse(above.get()).Search(IID_KVOISelectShow), above.get());
}
