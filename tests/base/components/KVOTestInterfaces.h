/*
 * Declares interfaces whose methods are each written once, as a list macro, and handed to
 * KVO_DECLARE_INTERFACE along with a base. KVOITestLoudGreeter is based on KVOITestGreeter, so its
 * list names only what it adds.
 */
#pragma once
// Small interfaces for exercising the component model.
#include <string>

#include "KVOInterface.h"

// An entry gives the return type, the name, the parameters, the arguments that pass them on, and a
// qualifier that is left empty for a method that is not const.
#define KVOITestNamed_METHODS(M) M(std::string, Name, (), (), const)
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOITestNamed, KVOBaseUnknown)

#define KVOITestCounter_METHODS(M) \
  M(int, Increment, (), (), )      \
  M(int, Value, (), (), const)
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOITestCounter, KVOBaseUnknown)

#define KVOITestGreeter_METHODS(M) M(HRESULT, Greet, (const char* who, std::string& out), (who, out), )
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOITestGreeter, KVOBaseUnknown)

#define KVOITestLoudGreeter_METHODS(M) M(int, Volume, (), (), const)
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOITestLoudGreeter, KVOITestGreeter)

#define KVOITestOptional_METHODS(M) M(int, Answer, (), (), )
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOITestOptional, KVOBaseUnknown)
