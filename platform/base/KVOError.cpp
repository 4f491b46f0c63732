#include "KVOError.h"

#include <exception>

#include "KVOCallOnExit.h"

KVO_IMPLEMENT_CLASS(KVOError, Implementation, KVOBaseUnknown)

// Errors are thrown as pointers: the one who catches holds the creation reference, given up by Flush.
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

void KVODescribeCurrentException(std::string& text) noexcept {
  text.clear();
  try {
    try {
      throw;
    } catch (KVOError* error) {
      KVOCallOnExit flush([error] { KVOFlushError(error); });
      text = error ? error->GetMessageText().str() : std::string();
      if (text.empty() && error) text = error->IsA();
    } catch (const std::exception& e) {
      text = e.what();
    } catch (...) {
      text = "an unknown exception";
    }
  } catch (...) {
    text.clear();
  }
}
