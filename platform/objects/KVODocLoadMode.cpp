/*
 * Holds a document's load mode and decides from it which containers should be read. ChangeMode
 * stores the new mode, has the compound container find what TestContainer now allows, then tells
 * the listeners through Tell, which also serves the two Notify methods. The current mode and the
 * listener list are the state these methods share.
 */
#include "KVODocLoadMode.h"

#include <cstring>

#include <algorithm>

#include "KVOICompoundContainer.h"
#include "KVOILoadModeListener.h"
#include "KVOMfLoadModeString.h"

KVO_IMPLEMENT_EXTENSION(KVODocLoadMode, DataExtension, KVOBaseUnknown, "KVODocument")
KVO_BOA(KVOILoadMode, KVODocLoadMode)

namespace {
// In the order a caller is offered them.
constexpr const char* kModes[] = {KVOMfLoadModeString::EditMode, KVOMfLoadModeString::BRepMode,
                                  KVOMfLoadModeString::LightBRepMode, KVOMfLoadModeString::TVRMode,
                                  KVOMfLoadModeString::ProdMode};
// Each name must be one TestContainer knows: for another it answers E_FAIL, and ChangeMode would
// skip that container.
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

// An unknown mode gives E_FAIL and changes nothing. Asking for the current mode still runs the
// whole switch, listeners included; the last argument has no effect.
HRESULT KVODocLoadMode::ChangeMode(KVOUnicodeString& mode, unsigned char) {
  for (const char* m : kModes)
    if (mode.str() == m) {
      const KVOUnicodeString from(_mode);
      // Stored before the loop because TestContainer judges by _mode. For TVRMode, "KVOProdCont"
      // and "TVRGeom" answer 0 and are looked up, while "KVOMFBRP" and "KVOPrtCont" answer 1 and
      // are skipped. It points at the table's constant, not at the caller's text.
      _mode = m;
      // Asking the compound container for a container reads it when it was left unread.
      if (KVOICompoundContainer_var compound = ExtendedObject())
        for (const char* c : kContainers)
          if (TestContainer(c) == 0) compound->FindContainer(c);
      const KVOUnicodeString to(_mode);
      Tell([&](KVOILoadModeListener* l) { l->OnModeChange(ExtendedObject(), from, to); });
      return S_OK;
    }
  return E_FAIL;
}

HRESULT KVODocLoadMode::AddListener(KVOBaseUnknown* listener) {
  if (!listener) return E_FAIL;
  // Listeners are compared by implementation, so one object reached through two interfaces is
  // listed once.
  KVOBaseUnknown* impl = listener->GetImpl(0);
  if (std::none_of(_listeners.begin(), _listeners.end(),
                   [impl](const KVOBaseUnknown_var& l) { return l.get() == impl; }))
    _listeners.emplace_back(impl);
  return S_OK;
}

HRESULT KVODocLoadMode::RemoveListener(KVOBaseUnknown* listener) {
  if (!listener) return E_INVALIDARG;
  KVOBaseUnknown* impl = listener->GetImpl(0);
  // The 1 for an unlisted object is not negative, so a SUCCEEDED test passes for it too; compare
  // with S_OK to tell them apart.
  return std::erase_if(_listeners, [impl](const KVOBaseUnknown_var& l) { return l.get() == impl; }) ? S_OK
                                                                                                    : 1;
}

HRESULT KVODocLoadMode::NotifyContainer(KVOBaseUnknown* container) {
  Tell([&](KVOILoadModeListener* l) { l->OnContainer(ExtendedObject(), container); });
  return S_OK;
}

HRESULT KVODocLoadMode::NotifyValues(std::intptr_t first, std::intptr_t second) {
  Tell([&](KVOILoadModeListener* l) { l->OnValues(ExtendedObject(), first, second); });
  return S_OK;
}

// A copy is walked: a listener may add or remove listeners while it is told.
void KVODocLoadMode::Tell(const std::function<void(KVOILoadModeListener*)>& told) {
  // The copied handles also keep a listener alive if it is removed during the walk; it is still
  // told this time.
  const std::vector<KVOBaseUnknown_var> listeners = _listeners;
  for (const KVOBaseUnknown_var& l : listeners)
    if (KVOILoadModeListener_var listener = l) told(listener.get());
}

// S_OK means the current mode reads the container, 1 that it does not, E_FAIL a null or unknown
// type.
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
