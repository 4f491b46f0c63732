#pragma once
// Parameters ("MFparameter"): their 3D display, the constraint they drive (attribute "Constraint"),
// their knowledge type, hidden state, boolean value and driving relation; the parameter of a dimension
// constraint answers KVOIDimConstraint. Told that its value changed, it tells those following it.
#include "KVOCallbackManager.h"
#include "KVOICkeParm.h"
#include "KVOICstInternal.h"
#include "KVOIDimConstraint.h"
#include "KVOIDimDimensionStyle.h"
#include "KVOIParmEvents.h"
#include "KVOIParmSelector.h"
#include "KVOMfExtension.h"

class KVOMfParameterExt : public KVOIDimDimensionStyle,
                          public KVOICstInternal,
                          public KVOICkeParm,
                          public KVOIDimConstraint,
                          public KVOIParmSelector,
                          public KVOIParmEvents,
                          public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  HRESULT GetDisplay(int& displayed) override;
  HRESULT SetDisplay(const unsigned char& displayed) override;
  HRESULT GetConstrainedElement(KVOBaseUnknown_var& element, int mode) override;
  // A parameter is no constraint: it has no constraint type.
  HRESULT GetCstType(KVOBaseUnknown_var& type) override {
    type = NULL_var;
    return E_FAIL;
  }
  KVOString Type() override;
  KVOCke::Boolean IsHidden() override;
  HRESULT SetHidden(KVOCke::Boolean hidden) override;
  KVOCke::Boolean GetBooleanValue() override;
  HRESULT GetDrivingRelation(KVOBaseUnknown_var& relation) override;
  int GetKind() override;
  KVOCke::Boolean IsLocked() override;
  HRESULT SetLocked(KVOCke::Boolean locked) override;
  // KVOIParmSelector: a parameter selects itself.
  KVOBaseUnknown_var GetParameter() override {
    return KVOBaseUnknown_var(static_cast<KVOISpecObject*>(Feature()));
  }
  // Dispatched on the parameter, without notification.
  static KVOCallbackEvent ValueChangedEvent() { return "KVOParmValueChanged"; }
  HRESULT SendValueChanged() override;
};
