#pragma once
// Hands out features one by one, over a list or over one object; it owns its source. The pointers it
// hands out carry no reference and stay valid while the iterator lives.
#include "KVOInterface.h"
#include "KVOListValKVOISpecObject_var.h"

class KVO_EXPORT KVOPrtSpecObjectIterator {
 public:
  // Takes the list over.
  explicit KVOPrtSpecObjectIterator(KVOListValKVOISpecObject_var* list);
  // Takes the caller's reference on the object over.
  explicit KVOPrtSpecObjectIterator(KVOBaseUnknown* object);
  virtual ~KVOPrtSpecObjectIterator();
  KVOPrtSpecObjectIterator(const KVOPrtSpecObjectIterator&) = delete;
  KVOPrtSpecObjectIterator& operator=(const KVOPrtSpecObjectIterator&) = delete;

  // Null at the end.
  virtual KVOBaseUnknown* next();

 private:
  union {
    KVOListValKVOISpecObject_var* _list;
    KVOBaseUnknown* _object;
  };
  // List mode: how many were handed out (from 0). One object: -2 before it is handed out, -1 after.
  int _position;
};
