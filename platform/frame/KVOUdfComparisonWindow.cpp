/*
 * Sets up a window with two sides, each holding its object, its three selection sets, its tree box
 * and a viewer made on demand. The constructor fills both sides alike and pairs the two objects in
 * the comparison. The getters all go through SideAt, so a side other than 0 or 1 gives null
 * instead of reading past the array.
 */
#include "KVOUdfComparisonWindow.h"

#include "KVOCSO.h"
#include "KVOHSO.h"
#include "KVOISO.h"
#include "KVONavigBox.h"
#include "KVOViewer.h"

KVO_IMPLEMENT_CLASS(KVOUdfComparisonWindow, Implementation, KVOFrmWindow)

KVOUdfComparisonWindow::KVOUdfComparisonWindow(const KVOString& name, KVOFrmEditor* editor,
                                               KVOBaseUnknown* object, KVOBaseUnknown* counterpart)
    : KVOFrmWindow(name, editor), _comparison(new KVOUdfComparison) {
  // With either object missing the comparison starts empty, but both sides are still built below.
  if (object && counterpart) _comparison->AddCounterpart(object, counterpart);
  KVOBaseUnknown* objects[2] = {object, counterpart};
  for (int i = 0; i < 2; ++i) {
    Side& s = _sides[i];
    s.object = objects[i];
    s.cso = new KVOCSO;
    s.hso = new KVOHSO;
    s.iso = new KVOISO;
    s.box = new KVONavigBox(objects[i]);
  }
}

KVOUdfComparisonWindow::~KVOUdfComparisonWindow() = default;

KVOUdfComparisonWindow::Side* KVOUdfComparisonWindow::SideAt(int side) {
  return (side == 0 || side == 1) ? &_sides[side] : nullptr;
}

HRESULT KVOUdfComparisonWindow::GetComparedObject(KVOBaseUnknown*, KVOBaseUnknown_var& object) {
  object = _sides[0].object;
  return object ? S_OK : E_FAIL;
}

KVOCSO* KVOUdfComparisonWindow::GetCSO(int side) {
  Side* s = SideAt(side);
  // The side holds its parts by their base type, so each getter casts back down to the class the
  // constructor made.
  return s ? dynamic_cast<KVOCSO*>(s->cso.get()) : nullptr;
}

KVOHSO* KVOUdfComparisonWindow::GetHSO(int side) {
  Side* s = SideAt(side);
  return s ? dynamic_cast<KVOHSO*>(s->hso.get()) : nullptr;
}

KVOISO* KVOUdfComparisonWindow::GetISO(int side) {
  Side* s = SideAt(side);
  return s ? dynamic_cast<KVOISO*>(s->iso.get()) : nullptr;
}

KVONavigBox* KVOUdfComparisonWindow::GetNavigBox(int side) {
  Side* s = SideAt(side);
  return s ? dynamic_cast<KVONavigBox*>(s->box.get()) : nullptr;
}

KVOViewer* KVOUdfComparisonWindow::GetSideViewer(int side) {
  Side* s = SideAt(side);
  if (!s) return nullptr;
  if (!s->viewer) s->viewer = std::make_unique<KVOViewer>(side ? "Side 1" : "Side 0");
  return s->viewer.get();
}

KVOViewer* KVOUdfComparisonWindow::GetViewer() const {
  // The cast is needed because the viewer may have to be made here. The worked side is kept at 0
  // or 1, so SideAt finds it.
  return const_cast<KVOUdfComparisonWindow*>(this)->GetSideViewer(_workedSide);
}

HRESULT KVOUdfComparisonWindow::GetComparison(KVOBaseUnknown*, KVOBaseUnknown_var& comparison) {
  comparison = KVOBaseUnknown_var(static_cast<KVOIUdfComparison*>(_comparison.get()));
  return S_OK;
}
