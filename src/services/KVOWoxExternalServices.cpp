#include "KVOWoxExternalServices.h"

namespace {
unsigned char g_decodeContextMode = 0;
}

HRESULT KVOWoxExternalServices::SetDecodeContextMode(unsigned char mode) {
  g_decodeContextMode = mode;
  return S_OK;
}

HRESULT KVOWoxExternalServices::GetDecodeContextMode(unsigned char& mode) {
  mode = g_decodeContextMode;
  return S_OK;
}
