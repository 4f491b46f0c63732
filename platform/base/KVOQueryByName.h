#pragma once
// Whether an object answers an interface given by name. A query by identifier alone gives a pointer that
// cannot be released without its type, so each interface of the models registers a test that queries
// through its handle; other names fall back to the dictionary's bindings and to the kind test.
#include "KVOHandle.h"

using KVOInterfaceTest = bool (*)(KVOBaseUnknown* object);

bool KVOAnswersInterface(KVOBaseUnknown* object, const char* name);
// True when the name is an interface known to the dictionary or to the registered tests.
bool KVOIsInterfaceName(const char* name);
// S_OK with the identifier of the interface of that name when the dictionary knows it; E_FAIL otherwise.
HRESULT QueryDicoIIDNameByName(const char* name, IID& iid);
// Whether a binding registered for an interface of that name applies to the object: one of its targets
// is a kind of the object's meta-description and its precondition, if any, holds.
bool KVOBindingAnswers(KVOBaseUnknown* object, const char* name);

struct KVOInterfaceTestRegistrar {
  KVOInterfaceTestRegistrar(const char* name, KVOInterfaceTest test);
  ~KVOInterfaceTestRegistrar();
  const char* name;
};

#define KVO_QUERYABLE(Name)                                    \
  static const KVOInterfaceTestRegistrar kvo_queryable_##Name( \
      #Name, [](KVOBaseUnknown* o) { return !KVOHandle<Name>(o).IsNull(); });

// The one operation, without arguments, of an interface that other libraries know by name alone: the
// library that declares it registers how to call it, since a caller cannot call through a pointer whose
// type it does not have. The call answers the operation's result, or E_NOINTERFACE when the object does
// not answer the interface or no library registered it.
using KVOInterfaceCall = HRESULT (*)(KVOBaseUnknown* object);

HRESULT KVOCallByName(KVOBaseUnknown* object, const char* name);

struct KVOInterfaceCallRegistrar {
  KVOInterfaceCallRegistrar(const char* name, KVOInterfaceCall call);
  ~KVOInterfaceCallRegistrar();
  const char* name;
};
