#pragma once
// The look of a link in the tree: the mask icon its state asks for.
#include "KVOIExternalLink.h"
#include "KVOUnicodeString.h"

class KVOExternalLinkObject {
 public:
  // The link is held for the object's life.
  explicit KVOExternalLinkObject(KVOIExternalLink* link) : _link(link) {}

  // "I_MaskNotSynchronized" behind the source, "I_MaskBrokenLink" without it, empty in step or
  // without a link; E_FAIL without a link.
  HRESULT GetAssociatedMask(KVOUnicodeString& mask) const;

 private:
  KVOIExternalLink_var _link;
};
