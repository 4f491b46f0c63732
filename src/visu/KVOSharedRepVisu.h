#pragma once
// The visualisation of an object whose geometry is drawn inside the rep of its container: it builds
// nothing of its own and shares a sub-rep of that rep, found by naming context and identifier. Every
// operation but giving and toggling the shared rep answers that there is nothing. Each show
// notification flips the object's show state (State: 1 shown, 0 hidden) and hides or shows the shared
// rep, whatever show the notification carries.
#include "KVOI3DGeoVisu.h"
#include "KVOIContainer.h"
#include "KVOMfBRepServices.h"
#include "KVOModifyShowAttribut.h"

template <class State>
class KVOSharedRepVisu : public KVOIVisu {
 public:
  KVORep* BuildRep() override { return nullptr; }
  HRESULT GiveContextualRep(KVORep*&, const KVOPathElement*) override { return E_FAIL; }
  int ModifyRep(const KVONotification& notification) override {
    if (!notification.IsAKindOf(KVOModifyShowAttribut::MetaObject())) return 0;
    return ToggleShow(GiveRep());
  }
  void UnreferenceRep() override {}
  HRESULT BuildRepPath(const KVOPathElement&, KVORepPath&) override { return E_FAIL; }
  HRESULT BuildHighlightLook(const KVOPathElement&, KVORepPath&) override { return E_FAIL; }
  HRESULT DecodeGraphic(const KVOPickPath&, KVOPathElement&) override { return E_FAIL; }
  KVORep* GetRep() override { return nullptr; }
  HRESULT IsHighlightValid(const KVOPathElement&) override { return E_FAIL; }
  HRESULT SetVisuRep(KVORep*) override { return E_FAIL; }
  void SetRepNotUpToDate() override {}
  int IsRepUpToDate() override { return 0; }

 protected:
  // The rep of the specification container of the object; null when the container shows none.
  static KVORep* ContainerRepOf(KVOBaseUnknown* object) {
    KVOIContainer_var container;
    container.Attach(KVOMfBRepServices::GetSpecContainer(object));  // handed over with one reference
    KVOI3DGeoVisu_var visu(container.get());
    return visu ? visu->GiveRep() : nullptr;
  }

  // Flips the show state, and hides the rep when it was shown or shows it; 0 without state or rep.
  int ToggleShow(KVORep* rep) {
    KVOHandle<State> state(this->GetImpl(0));
    if (!state || !rep) return 0;
    const unsigned char shown = state->GetShowState() ? 0 : 1;
    state->SetShowState(shown);
    state->SetTreeShowState(shown);
    rep->SetShowMode(shown ? 0 : 1, 1);
    return 1;
  }
};
