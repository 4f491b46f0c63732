#include "KVOError.h"

#include <exception>

#include "KVOCallOnExit.h"
#include "KVOMsgCatalog.h"

// A non-empty key selects the catalog message, built anew with the current parameters at each
// call; otherwise the plain text answers.
KVOUnicodeString KVOError::GetMessageText(int) const {
  if (_key.empty()) return _text;
  return KVOMsgCatalog::BuildMessage(_catalog.c_str(), _key.c_str(), _parameters.data(),
                                     static_cast<int>(_parameters.size()));
}

void KVOError::SetNLSParameters(int count, const KVOUnicodeString* parameters) {
  // Replaces the earlier parameters; a null array or a count of zero or less leaves none.
  _parameters.assign(parameters, parameters + (parameters && count > 0 ? count : 0));
}

KVO_IMPLEMENT_CLASS(KVOError, Implementation, KVOBaseUnknown)

// Errors are thrown as pointers: the one who catches holds the creation reference, given up by Flush.
KVOError::KVOError() {
  AddRef();
}

KVOError::KVOError(const KVOUnicodeString& text) : _text(text) {
  AddRef();
}

KVOError::KVOError(const char* key, const char* catalog)
    : _key(key ? key : ""), _catalog(catalog ? catalog : "") {
  AddRef();
}

KVOError::~KVOError() = default;

void KVOError::Flush() {
  Release();
}

// Must be called while an exception is being handled: the bare throw raises it again to sort it by
// type, and with none active it would terminate the process.
void KVODescribeCurrentException(std::string& text) noexcept {
  text.clear();
  try {
    try {
      throw;
    } catch (KVOError* error) {
      KVOCallOnExit flush([error] { KVOFlushError(error); });
      text = error ? error->GetMessageText().str() : std::string();
      // An error without text is described by its class name.
      if (text.empty() && error) text = error->IsA();
    } catch (const std::exception& e) {
      text = e.what();
    } catch (...) {
      text = "an unknown exception";
    }
  } catch (...) {
    // Building the text can itself throw, and an exception leaving a noexcept function would end
    // the process.
    text.clear();
  }
}
