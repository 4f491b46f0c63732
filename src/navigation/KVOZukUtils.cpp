/*
 * Holds two independent helpers: one turns a path into trace text, the other searches a tree of
 * reps by recursion.
 */
#include "KVOZukUtils.h"

#include <string>

#include "KVOIAlias.h"
#include "KVOPathElement.h"
#include "KVORep.h"
#include "KVOTrace.h"

void KVOZukUtils::DumpPathAlias(KVOTrace& trace, KVOPathElement* path, const char* label) {
  std::string text = std::string(label ? label : "") + " : ";
  if (!path) {
    trace.Write(text + "nul value.");
    return;
  }
  path->InitToLeafObject();
  // A path from Part through Body to Pad gives "label : /Pad/Body/Part".
  while (KVOBaseUnknown* object = path->NextFatherObject())
    if (KVOIAlias_var alias = object) text += "/" + alias->GetAlias().str();
  trace.Write(text + "\n");
}

void KVOZukUtils::DumpPathAlias(KVOTrace& trace, KVOPathElement* path, KVOUnicodeString& label) {
  DumpPathAlias(trace, path, label.CastToCharPtr());
}

KVORep* KVOZukUtils::RetrieveRep(KVORep* rep, int context, int id) {
  const KVOListPtrKVORep* children = rep ? rep->GetChildren() : nullptr;
  if (!children) return nullptr;
  for (KVORep* child : *children) {
    if (!child) break;
    // The identifier is the one stamped with the naming context: the feature's persistent number.
    if (child->GetNamingContext() == context && child->GetVAVId() == static_cast<unsigned>(id)) return child;
    // The child itself was tested before its descendants, so a match higher in a branch wins over
    // one below it, and a whole branch is searched before the next sibling.
    if (KVORep* found = RetrieveRep(child, context, id)) return found;
  }
  return nullptr;
}
