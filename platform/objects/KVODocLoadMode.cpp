#include "KVODocLoadMode.h"

#include <cstring>

#include "KVOMfLoadModeString.h"

KVO_IMPLEMENT_EXTENSION(KVODocLoadMode, DataExtension, KVOBaseUnknown, "KVODocument")
KVO_BOA(KVOILoadMode, KVODocLoadMode)

KVODocLoadMode::KVODocLoadMode() : _mode(KVOMfLoadModeString::EditMode) {}

HRESULT KVODocLoadMode::ChangeMode(const char* mode, int) {
  for (const char* known : {KVOMfLoadModeString::EditMode, KVOMfLoadModeString::VisualizationMode})
    if (mode && std::strcmp(mode, known) == 0) {
      _mode = known;
      return S_OK;
    }
  return E_INVALIDARG;
}

int KVODocLoadMode::IsEditable() {
  return _mode == KVOMfLoadModeString::EditMode ? 1 : 0;
}
