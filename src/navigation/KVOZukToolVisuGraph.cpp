/*
 * Reads and writes what the tree shows of a set. The collapse states of three contexts are packed
 * into one integer attribute: reading shifts a context's field down, writing replaces that field
 * and keeps the others. A write first passes two gates, the document's access right and the part's
 * reserved sets, and creates the attribute on first use; a read never creates it. Icon and mask
 * come from other interfaces of the same set.
 */
#include "KVOZukToolVisuGraph.h"

#include "KVODocument.h"
#include "KVOIIcon.h"
#include "KVOILinkableObject.h"
#include "KVOINewDescendants.h"
#include "KVOIObjectRightsRuntime.h"
#include "KVOISpecAttrAccess.h"
#include "KVOIUpdateError.h"
#include "KVOZOLTServices.h"

KVO_IMPLEMENT_EXTENSION(KVOZukToolVisuGraph, OtherExtension, KVOIVisuGraph, "HYXTool")
KVO_BOA(KVOIVisuGraph, KVOZukToolVisuGraph)

namespace {
const char kState[] = "VisuGraph";
constexpr int kMaxShownFeatures = 40;
// Context 0 uses bits 0 to 3, context 1 bits 4 to 7 and context 2 bits 8 to 11.
constexpr int kFieldBits = 4;
constexpr int kFieldMask = 0xF;

// Must be asked before a context is turned into a shift, since a negative shift count is undefined
// in C++.
bool IsContext(KVOVisuGraphContext context) {
  return context >= 0 && context <= 2;
}

KVOISpecAttrKey_var StateKey(KVOISpecAttrAccess* access) {
  KVOISpecAttrKey_var key;
  key.Attach(access->GetAttrKey(kState));
  return key;
}

bool AccessAllowed(KVOBaseUnknown* set) {
  KVOILinkableObject_var linkable(set);
  KVODocument* document = linkable ? linkable->GetDocument() : nullptr;
  if (!document) return false;
  // Starts as allowed, so a document without a rights interface lets the change through; a set
  // without a document was already refused above.
  int allowed = 1;
  if (KVOIObjectRightsRuntime_var rights = static_cast<KVOIProviders*>(document))
    rights->QueryAccess(allowed, 0);
  return allowed != 0;
}

// One of the two sets the part keeps for itself, or a set of no part.
bool IsReserved(KVOBaseUnknown* set) {
  KVOIPrtPart_var part = KVOZOLTServices(set).Part();
  if (!part) return true;
  KVOISpecObject_var external = part->GetExternalReferenceBody();
  KVOISpecObject_var second = part->GetSecondReservedBody();
  return (external && external->IsEqual(set)) || (second && second->IsEqual(set));
}
}  // namespace

HRESULT KVOZukToolVisuGraph::GetIconName(KVOUnicodeString& name) {
  KVOIIcon_var icon(GetImpl(0));
  if (!icon || FAILED(icon->GetIconName(name))) name = "I_ReferenceElement";
  return S_OK;
}

HRESULT KVOZukToolVisuGraph::GetMaskName(KVOUnicodeString& name) {
  KVOIUpdateError_var error(GetImpl(0));
  // A name that comes in non-empty is kept, so a mask the caller already chose wins over the
  // unresolved one.
  if (error && error->IsInError() && name.IsEmpty()) name = "I_MaskUnresolved";
  return S_OK;
}

HRESULT KVOZukToolVisuGraph::IsUpToDate(int& upToDate) {
  upToDate = 1;
  return S_OK;
}

HRESULT KVOZukToolVisuGraph::IsCurrent(int& current) {
  KVOBaseUnknown* set = GetImpl(0);
  KVOISpecObject_var feature = KVOZOLTServices(set).CurrentFeature();
  current = feature && feature->IsEqual(set) ? 1 : 0;
  return S_OK;
}

HRESULT KVOZukToolVisuGraph::IsCollapsed(KVOVisuGraphContext context, int& collapsed) {
  if (!IsContext(context)) return E_INVALIDARG;
  KVOBaseUnknown* set = GetImpl(0);
  KVOINewDescendants_var descendants(set);
  KVOListValKVOISpecObject_var features;
  // The size test comes before the stored state: a set of 41 features answers 1 even if its
  // attribute says 0, while one of 40 still uses the attribute.
  if (descendants && SUCCEEDED(descendants->GetListedDescendants("_FtrList", nullptr, features)) &&
      features.Size() > kMaxShownFeatures) {
    collapsed = 1;
    return S_OK;
  }
  KVOISpecAttrAccess_var access(set);
  KVOISpecAttrKey_var key = access ? StateKey(access.get()) : NULL_var;
  const int state = key ? access->GetInteger(key.get()) : 0;
  // With state 0x120 and context 1, the shift by 4 gives 0x12 and the mask leaves 2.
  collapsed = (state >> (context * kFieldBits)) & kFieldMask;
  return S_OK;
}

HRESULT KVOZukToolVisuGraph::SetCollapsed(KVOVisuGraphContext context, int collapsed) {
  if (!IsContext(context)) return E_INVALIDARG;
  KVOBaseUnknown* set = GetImpl(0);
  if (!AccessAllowed(set) || IsReserved(set)) return S_OK;
  KVOISpecAttrAccess_var access(set);
  if (!access) return E_FAIL;
  KVOISpecAttrKey_var key = StateKey(access.get());
  // The attribute is made only here, once a change is really to be stored, so merely displaying a
  // set does not modify it.
  if (!key) key.Attach(access->CreateAttribute(kState, tk_integer, 0, 0));
  if (!key) return E_FAIL;
  const int shift = context * kFieldBits;
  const int mask = kFieldMask << shift;
  const int state = access->GetInteger(key.get());
  // With state 0x111, context 1 and collapsed 0, the mask is 0xF0 and the result 0x101. Bits of
  // collapsed beyond its field are cut off, so 16 would be stored as 0.
  return access->SetInteger(key.get(), ((collapsed << shift) & mask) | (state & ~mask));
}
