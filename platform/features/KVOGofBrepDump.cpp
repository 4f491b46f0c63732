/*
 * Prints one trace line for an object, and builds its description only once the trace is known to
 * be active.
 */
#include "KVOGofBrepDump.h"

#include <string>

#include "KVOError.h"
#include "KVOIBRepAccess.h"
#include "KVOSpecFeature.h"
#include "KVOTrace.h"

namespace {
std::string Describe(KVOBaseUnknown* object) {
  if (!object) return "null";
  KVOIBRepAccess_var access(object);
  if (!access) return object->IsA();
  std::string text;
  // An access whose feature is gone is still dumped, by its cell's name alone.
  KVOTry {
    if (KVOSpecFeature* f = KVOSpecFeature::From(access->GetFeature().get()))
      text = f->GetMessageName() + " ";
  }
  KVOCatch(KVOError, e) {
    e->Flush();
  }
  KVOEndTry;
  return text + access->GetFaceName(1).str();
}
}  // namespace

void KVOGofBrepDump::DumpOBJ(const char* label, KVOBaseUnknown* object) {
  // Static, so the trace object is built on the first call and reused by later ones.
  static const KVOTrace trace("GofBrepDump");
  if (!trace.IsActive()) return;
  // A null label is replaced by an empty text, because %s needs a valid string.
  trace.Print("%s%s", label ? label : "", Describe(object).c_str());
}
