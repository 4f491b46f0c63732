/*
 * Walks a list or a single object behind the same next() call, with the sign of the position
 * telling which member of the union is in use, in next() as in the destructor.
 */
#include "KVOPrtSpecObjectIterator.h"

KVOPrtSpecObjectIterator::KVOPrtSpecObjectIterator(KVOListValKVOISpecObject_var* list)
    : _list(list), _position(0) {}

KVOPrtSpecObjectIterator::KVOPrtSpecObjectIterator(KVOBaseUnknown* object) : _object(object), _position(-2) {}

KVOPrtSpecObjectIterator::~KVOPrtSpecObjectIterator() {
  if (_position < 0) {
    if (_object) _object->Release();  // the reference handed over at construction
  } else {
    delete _list;
  }
}

KVOBaseUnknown* KVOPrtSpecObjectIterator::next() {
  if (_position >= 0) {
    if (!_list || _position >= _list->Size()) return nullptr;
    // The list counts from 1, so the raised count is also the index: the first call goes from 0 to
    // 1 and reads element 1.
    ++_position;
    return (*_list)[_position];
  }
  if (_position == -2) {
    _position = -1;
    return _object;
  }
  return nullptr;
}
