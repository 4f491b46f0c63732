/*
 * Keeps one code shared by all callers; each registration overwrites it, successes included.
 */
#include "KVOGofErrors.h"

namespace {
HRESULT& Last() {
  static HRESULT last = S_OK;
  return last;
}
}  // namespace

HRESULT KVOGofErrors::RegisterCode(HRESULT code) {
  Last() = code;
  return code;
}

HRESULT KVOGofErrors::RegisterFailure() {
  return RegisterCode(E_FAIL);
}

HRESULT KVOGofErrors::GetLastCode() {
  return Last();
}
