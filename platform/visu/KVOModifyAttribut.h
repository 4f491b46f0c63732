/*
 * Carries a changed attribute, its kind and an optional path to the receivers of a KVOModify. The
 * attribute and path are held as members, so a clone has its own.
 */
#pragma once
// A graphic attribute of the object (or of the sub-element the path designates) changed.
#include "KVOModify.h"
#include "KVOPathElement.h"
#include "KVOVisPropertiesValues.h"

class KVOModifyAttribut : public KVOModify {
  KVO_DECLARE_CLASS
 public:
  KVOModifyAttribut* Clone() const override { return new KVOModifyAttribut(*this); }
  KVOModifyAttribut(KVOBaseUnknown* object, const KVOVisPropertiesValues& attribute, const IID& iid,
                    int attributeKind, const KVOPathElement* path)
      : KVOModify(object, iid), _attribute(attribute), _kind(attributeKind) {
    // A null path leaves _path as default-constructed, so GetPathElement can still return a
    // reference.
    if (path) _path = *path;
  }
  const KVOVisPropertiesValues& GetAttribute() const { return _attribute; }
  int GetAttributeKind() const { return _kind; }
  const KVOPathElement& GetPathElement() const { return _path; }

 private:
  KVOVisPropertiesValues _attribute;
  int _kind;
  KVOPathElement _path;
};
