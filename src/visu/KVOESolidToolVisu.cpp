/*
 * Keeps solids in a list indexed by view number. Reading and storing both go through ViewNumber,
 * whose 0 means there is no entry to use, so the list's indices start at 1.
 */
#include "KVOESolidToolVisu.h"

#include "KVOISolidToolVisu.h"
#include "KVOISpecObject.h"
#include "KVOMfViewDefs.h"
#include "KVOZukViewServices.h"

KVO_IMPLEMENT_EXTENSION(KVOESolidToolVisu, DataExtension, KVOBaseUnknown, "MechanicalTool", "HybridBody")
KVO_TIE(KVOISolidToolVisu, KVOESolidToolVisu)

KVOESolidToolVisu::KVOESolidToolVisu() = default;

KVOESolidToolVisu::~KVOESolidToolVisu() {
  _solids.RemoveAll();
}

int KVOESolidToolVisu::ViewNumber(const KVOUnicodeString& view) {
  KVOUnicodeString name = view;
  if (view == KVOUnicodeString(MfUnsetView)) {
    KVOISpecObject_var body(ExtendedObject());
    KVOZukViewServices::GetViewContextInCurrentWindow(body, name);
  }
  int number = 0;
  if (FAILED(KVOMfViewDefs::GetViewNumber(name, &number)) || number < 1) return 0;
  return number;
}

void KVOESolidToolVisu::GetMainSolid(KVOBaseUnknown_var& solid, const KVOUnicodeString& view) {
  solid = NULL_var;
  int n = ViewNumber(view);
  // A view numbered beyond the list has had no solid stored, and the caller gets the null set
  // above.
  if (n >= 1 && n <= _solids.Size()) solid = _solids[n];
}

void KVOESolidToolVisu::SetMainSolid(const KVOBaseUnknown_var& solid, const KVOUnicodeString& view) {
  int n = ViewNumber(view);
  // Nulls fill the gap up to entry n - 1, so that the append lands on n: with one entry and n = 4,
  // two nulls are added and the solid becomes entry 4.
  if (n < 1) return;
  while (_solids.Size() < n - 1) _solids.Append(NULL_var);
  if (n > _solids.Size())
    _solids.Append(solid);
  else
    _solids[n] = solid;
}
