#pragma once
// A set of selected elements (paths or plain objects), indexed from 1. Each element is held once: adding
// one the set already holds (by identity) changes nothing. Changes are announced on the set itself
// under ChangedEvent() with a KVOSONotification, unless the caller asks for silence.
#include "KVOCallbackManager.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOSONotification.h"

class KVOSO : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOSO();
  ~KVOSO() override;
  KVOSO(const KVOSO&) = delete;
  KVOSO& operator=(const KVOSO&) = delete;

  static KVOCallbackEvent ChangedEvent();

  // 1 when added, 0 for null or an element already there.
  int AddElement(KVOBaseUnknown* element, int notify = 1);
  // 1 when removed, 0 when the set does not hold it.
  int RemoveElement(KVOBaseUnknown* element, int notify = 1);
  // Announces Emptied even on an empty set, so listeners can rely on one answer per call.
  void Empty(int notify = 1);

  int GetSize() const { return _elements.Size(); }
  // From 1; null outside. No reference added.
  KVOBaseUnknown* GetElement(int index) const;
  KVOBaseUnknown* operator[](int index) const { return GetElement(index); }
  // Position from 1, or 0.
  int Locate(KVOBaseUnknown* element) const;

 protected:
  void Notify(KVOSONotification::Change change, KVOBaseUnknown* element);
  // Hooks for sets that show what they hold.
  virtual void ElementAdded(KVOBaseUnknown*) {}
  virtual void ElementRemoved(KVOBaseUnknown*) {}

 private:
  KVOListValKVOBaseUnknown_var _elements;
};
