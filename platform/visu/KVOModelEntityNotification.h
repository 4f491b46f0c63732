#pragma once
// A notification about one model object, which it holds while it lives.
#include <string>

#include "KVOHandle.h"
#include "KVONotification.h"

class KVOModelEntityNotification : public KVONotification {
  KVO_DECLARE_CLASS
 public:
  // A copy of the same class, owned by the caller: receivers that keep a notification keep a clone.
  virtual KVOModelEntityNotification* Clone() const { return new KVOModelEntityNotification(*this); }
  explicit KVOModelEntityNotification(KVOBaseUnknown* object = nullptr) : _object(object) {}
  // No reference is added.
  KVOBaseUnknown* GetObject() const { return _object.get(); }
  void SetObject(KVOBaseUnknown* object) { _object = object; }
  // What the notification says beyond its object, in a few words; empty by default.
  virtual std::string DescribeArguments() const { return std::string(); }

 private:
  KVOBaseUnknown_var _object;
};
