#include "KVOError.h"

KVO_IMPLEMENT_CLASS(KVOError, Implementation, KVOBaseUnknown)

KVOError::KVOError() {
  AddRef();
}

KVOError::KVOError(const KVOUnicodeString& text) : _text(text) {
  AddRef();
}

KVOError::~KVOError() = default;

void KVOError::Flush() {
  Release();
}
