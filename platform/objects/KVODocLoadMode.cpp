#include "KVODocLoadMode.h"

#include <cstring>

#include "KVOICompoundContainer.h"
#include "KVOMfLoadModeString.h"

KVO_IMPLEMENT_EXTENSION(KVODocLoadMode, DataExtension, KVOBaseUnknown, "KVODocument")
KVO_BOA(KVOILoadMode, KVODocLoadMode)

namespace {
// In the order a caller is offered them.
constexpr const char* kModes[] = {KVOMfLoadModeString::EditMode, KVOMfLoadModeString::BRepMode,
                                  KVOMfLoadModeString::LightBRepMode, KVOMfLoadModeString::TVRMode,
                                  KVOMfLoadModeString::ProdMode};
constexpr const char* kContainers[] = {"KVOProdCont", "TVRGeom", "KVOMFBRP", "KVOPrtCont"};
}  // namespace

HRESULT KVODocLoadMode::ListSupportedModes(KVOListValKVOUnicodeString& modes) {
  modes.RemoveAll();
  for (const char* m : kModes) modes.Append(KVOUnicodeString(m));
  return S_OK;
}

HRESULT KVODocLoadMode::GetCurrentMode(KVOUnicodeString& mode) {
  mode = KVOUnicodeString(_mode);
  return S_OK;
}

HRESULT KVODocLoadMode::ChangeMode(KVOUnicodeString& mode, unsigned char) {
  for (const char* m : kModes)
    if (mode.str() == m) {
      _mode = m;
      // Asking the compound container for a container reads it when it was left unread.
      if (KVOICompoundContainer_var compound = ExtendedObject())
        for (const char* c : kContainers)
          if (TestContainer(c) == 0) compound->FindContainer(c);
      return S_OK;
    }
  return E_FAIL;
}

HRESULT KVODocLoadMode::TestContainer(const char* type) {
  auto is = [this](const char* m) { return std::strcmp(_mode, m) == 0; };
  if (!type) return E_FAIL;
  if (!std::strcmp(type, "KVOProdCont")) return S_OK;
  if (!std::strcmp(type, "TVRGeom")) return is(KVOMfLoadModeString::ProdMode) ? 1 : S_OK;
  if (!std::strcmp(type, "KVOMFBRP"))
    return is(KVOMfLoadModeString::ProdMode) || is(KVOMfLoadModeString::TVRMode) ? 1 : S_OK;
  if (!std::strcmp(type, "KVOPrtCont")) return is(KVOMfLoadModeString::EditMode) ? S_OK : 1;
  return E_FAIL;
}
