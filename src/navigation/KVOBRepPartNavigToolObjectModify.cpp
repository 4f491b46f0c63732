/*
 * Answers a command sent to a tool's node with a newly built path of one element.
 */
#include "KVOBRepPartNavigToolObjectModify.h"

#include "KVOINavigateObject.h"
#include "KVOPathElement.h"

KVO_IMPLEMENT_EXTENSION(KVOBRepPartNavigToolObjectModify, OtherExtension, KVOINavigateObjectModify,
                        "KVOBRepPartNavigTool")
KVO_BOA(KVOINavigateObjectModify, KVOBRepPartNavigToolObjectModify)

KVOPathElement* KVOBRepPartNavigToolObjectModify::DecodeSentCommand(unsigned char& flag) {
  // Set before the navigation is tested, so the caller reads 1 even when the path is null.
  flag = 1;
  KVOINavigateObject_var navigation(GetImpl(0));
  if (!navigation) return nullptr;
  auto* path = new KVOPathElement;
  path->AddRef();  // the caller's reference
  path->AddChildElement(navigation->GetImpl(1));
  return path;
}
