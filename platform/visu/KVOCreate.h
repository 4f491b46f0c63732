/*
 * Carries the father and a creation mode beside the object that the base takes; both are set at
 * construction and only read afterwards, and Clone copies them with the rest.
 */
#pragma once
// The object was created under a father.
#include "KVOModelEntityNotification.h"

class KVOCreate : public KVOModelEntityNotification {
  KVO_DECLARE_CLASS
 public:
  KVOCreate* Clone() const override { return new KVOCreate(*this); }
  KVOCreate(KVOBaseUnknown* object = nullptr, KVOBaseUnknown* father = nullptr, int creationMode = 0)
      : KVOModelEntityNotification(object), _father(father), _creationMode(creationMode) {}
  KVOBaseUnknown* GetFather() const { return _father.get(); }
  int GetCreationMode() const { return _creationMode; }

 private:
  KVOBaseUnknown_var _father;
  int _creationMode;
};
