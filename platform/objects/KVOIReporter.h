#pragma once
// Reports an error in a session. The reporter keeps what the error says; the caller keeps its own
// reference on the error. It may answer an object, with one reference for the caller, or null.
#include "KVOInterface.h"

class KVOError;

#define KVOIReporter_METHODS(M) \
  M(KVOBaseUnknown*, Report, (KVOError * error, KVOBaseUnknown * session), (error, session), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIReporter, KVOBaseUnknown)
