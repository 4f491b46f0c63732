/*
 * Remembers the current view of one body or set and checks names against the process-wide table in
 * KVOMfViewDefs. The view is stored by name, not by number, and is checked when it is set, not
 * when it is read back.
 */
#include "KVOMfViewManagerExt.h"

#include "KVOMfViewDefs.h"

KVO_IMPLEMENT_EXTENSION(KVOMfViewManagerExt, DataExtension, KVOBaseUnknown, "MechanicalTool", "HybridBody")
KVO_BOA(KVOIMfViewManager, KVOMfViewManagerExt)

// MfUnsetView is declared to stand for no view: no object shows it.
int KVOMfViewManagerExt::IsViewDefined(const KVOUnicodeString& view) {
  if (view == KVOUnicodeString(MfUnsetView)) return 0;
  int number = 0;
  return SUCCEEDED(KVOMfViewDefs::GetViewNumber(view, &number)) ? 1 : 0;
}

HRESULT KVOMfViewManagerExt::SetCurrentView(const KVOUnicodeString& view) {
  if (!IsViewDefined(view)) return E_INVALIDARG;
  _current = view;
  return S_OK;
}

HRESULT KVOMfViewManagerExt::GetCurrentView(KVOUnicodeString& view) {
  view = _current.IsEmpty() ? KVOUnicodeString(MfDefault3DView) : _current;
  return S_OK;
}

HRESULT KVOMfViewManagerExt::GetViewNames(KVOListValKVOUnicodeString& views) {
  KVOUnicodeString name;
  // Numbering starts after the built-in views, so with three of them the walk begins at 4 and ends
  // at the first number without a view. Names are appended to whatever the caller's list already
  // holds.
  for (int n = KVOMfViewDefs::GetBuiltInViewCount() + 1; SUCCEEDED(KVOMfViewDefs::GetViewName(n, &name)); ++n)
    views.Append(name);
  return S_OK;
}
