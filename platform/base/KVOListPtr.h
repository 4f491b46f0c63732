#pragma once
// List of raw pointers indexed from 1; it owns nothing, and pointers compare by address.
#include "KVOListVal.h"

template <class T>
class KVOListPtr : public KVOListVal<T*> {};
