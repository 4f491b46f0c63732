/*
 * Keeps two parallel lists, the shown elements and their modes, beside one displayer. ShowElement
 * records an element only after the displayer has accepted it; HideElement drops the pair, clears
 * the display and replays what remains. The property calls leave that state alone and write the
 * show attribute on the object itself.
 */
#include "KVOEDruDisplayerOnKVOFrmWindow.h"

#include "KVOIGeometricalElement.h"
#include "KVOIModelEvents.h"
#include "KVOIPrtPart.h"
#include "KVOIVisProperties.h"
#include "KVOModifyShowAttribut.h"
#include "KVOVisPropertiesValues.h"
#include "KVOWoxDisplayer.h"

KVO_IMPLEMENT_EXTENSION(KVOEDruDisplayerOnKVOFrmWindow, DataExtension, KVOBaseUnknown, "KVOFrmWindow")
KVO_BOA(KVOIDruDisplayer, KVOEDruDisplayerOnKVOFrmWindow)

KVOEDruDisplayerOnKVOFrmWindow::KVOEDruDisplayerOnKVOFrmWindow()
    : _displayer(new KVOWoxDisplayer(KVOWoxDisplayer::HighlightOnly)) {}

KVOEDruDisplayerOnKVOFrmWindow::~KVOEDruDisplayerOnKVOFrmWindow() = default;

void KVOEDruDisplayerOnKVOFrmWindow::TakeModeOf(int elementMode) {
  if (elementMode == 0) _displayer->ChangeMode(KVOWoxDisplayer::HighlightOnly);
  if (elementMode == 1) _displayer->ChangeMode(KVOWoxDisplayer::Marked);
}

HRESULT KVOEDruDisplayerOnKVOFrmWindow::ShowElement(const KVOBaseUnknown_var& element, int mode) {
  // An element already shown is refused, so each has one place in the lists; positions start at 1
  // and nothing above 0 means absent.
  if (!_displayer || !element || !KVOIGeometricalElement_var(element.get()) || _shown.Locate(element) > 0)
    return E_FAIL;
  // The mode must be set before Show, since Show is not told it.
  TakeModeOf(mode);
  const HRESULT shown = _displayer->Show(element.get(), 1);
  if (FAILED(shown)) return shown;
  _shown.Append(element);
  _modes.push_back(mode);
  return shown;
}

HRESULT KVOEDruDisplayerOnKVOFrmWindow::HideElement(const KVOBaseUnknown_var& element) {
  if (!_displayer || !element || !KVOIGeometricalElement_var(element.get())) return E_FAIL;
  const int at = _shown.Locate(element);
  if (at <= 0) return E_FAIL;
  _shown.RemovePosition(at);
  // The vector counts from 0: an element found at position 3 has its mode at index 2.
  _modes.erase(_modes.begin() + (at - 1));
  HRESULT result = _displayer->Hide();
  // The mode is set again before each Show because the remaining elements may differ in mode. The
  // result is that of the last Show, or of Hide when the list is empty.
  for (int i = 1; i <= _shown.Size(); ++i) {
    TakeModeOf(_modes[i - 1]);
    result = _displayer->Show(_shown[i].get(), 1);
  }
  return result;
}

HRESULT KVOEDruDisplayerOnKVOFrmWindow::HideAll() {
  if (!_displayer) return E_FAIL;
  const HRESULT hidden = _displayer->Hide();
  _shown.RemoveAll();
  _modes.clear();
  return hidden;
}

HRESULT KVOEDruDisplayerOnKVOFrmWindow::WriteShow(const KVOBaseUnknown_var& object, int show) {
  if (!object || (!KVOIGeometricalElement_var(object.get()) && !KVOIPrtPart_var(object.get()))) return E_FAIL;
  KVOIVisProperties_var properties(object.get());
  if (!properties) return E_FAIL;
  KVOVisPropertiesValues values;
  // The attribute is inverted: 1 hides and 0 shows, hence KVONoShow for 1 in the event below.
  values.SetShowAttr(show);
  const HRESULT written = properties->SetPropertiesAtt(values, KVOVPShow, 0, 0, 0);
  if (KVOIModelEvents_var events = object.get()) {
    KVOModifyShowAttribut changed(object->GetImpl(1), show ? KVONoShow : KVOShow, 1, 0);
    events->Dispatch(changed);
  }
  return written;
}

HRESULT KVOEDruDisplayerOnKVOFrmWindow::HideByProperties(const KVOBaseUnknown_var& object) {
  return WriteShow(object, 1);
}

HRESULT KVOEDruDisplayerOnKVOFrmWindow::ShowByProperties(const KVOBaseUnknown_var& object) {
  return WriteShow(object, 0);
}
