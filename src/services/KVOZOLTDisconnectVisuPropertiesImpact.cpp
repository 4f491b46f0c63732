/*
 * Keeps one connection state shared by all callers; it starts at 1 and changes only through the
 * setter.
 */
#include "KVOZOLTDisconnectVisuPropertiesImpact.h"

namespace {
unsigned char g_state = 1;
}

HRESULT KVOZOLTDisconnectVisuPropertiesImpact::GetConnectionState(unsigned char& state) {
  state = g_state;
  return S_OK;
}

HRESULT KVOZOLTDisconnectVisuPropertiesImpact::SetConnectionState(unsigned char state) {
  g_state = state;
  return S_OK;
}
