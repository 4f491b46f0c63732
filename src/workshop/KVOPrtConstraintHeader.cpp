/*
 * Decides availability from the number of selected objects and, for a single one in mode 3, from
 * the constraint found along its path.
 */
#include "KVOPrtConstraintHeader.h"

#include "KVOCSO.h"
#include "KVOI2DWFGeometry.h"
#include "KVOICstElement.h"
#include "KVOPathElement.h"

namespace {
constexpr int kConstraintMode = 3;
}  // namespace

KVOPrtConstraintHeader::KVOPrtConstraintHeader(const KVOString& name, const KVOString& library,
                                               const KVOString& className, void* argument, int mode)
    : KVOPrtHeaderWithCSO(name, library, className, argument, 1),
      _mode(mode),
      _constraintClassName(mode == kConstraintMode ? KVOICstElement::ClassName() : nullptr) {}

KVOPrtConstraintHeader::~KVOPrtConstraintHeader() = default;

void KVOPrtConstraintHeader::CheckSelection(KVOCSO* selection) {
  if (!selection) return;
  const int count = selection->GetSize();
  // Two or more objects pass in any mode; a single one in mode 3 is left to the block below.
  bool available = count >= 2 || (count == 1 && _mode != kConstraintMode);
  if (count == 1 && _mode == kConstraintMode) {
    auto* selected = dynamic_cast<KVOPathElement*>(selection->GetElement(1));
    // A selected path is used as it is; any other object is wrapped in a new path, so the search
    // below has one form to handle.
    KVOClassHandle<KVOPathElement> path(selected ? selected : new KVOPathElement(selection->GetElement(1)));
    KVOClassHandle<KVOPathElement> sub;
    sub.Attach(path->GetSubPath(_constraintClassName));  // a new path with one reference
    KVOICstElement_var constraint;
    if (sub) {
      // The walk starts at the leaf and goes up, so the constraint nearest the leaf is the one
      // tested.
      sub->InitToLeafElement();
      while (KVOBaseUnknown* element = sub->NextFatherElement())
        if ((constraint = KVOICstElement_var(element))) break;
    }
    const int constrained = constraint ? constraint->GetElementCount() : 0;
    // A count of 1 fails and 2 passes; no constraint gives 0, which fails too.
    available = constrained != 0 && constrained != 1 && !KVOI2DWFGeometry_var(constraint);
  }
  if (available)
    BecomeAvailable();
  else
    BecomeUnavailable();
}
