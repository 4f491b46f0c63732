#pragma once
// What the adapters of edge and curve graphic properties share: thickness and line type beside the
// colour, show and pick of every adapter.
#include "KVOExtIGraphicProperties.h"

template <class Interface, int Geom>
class KVOExtICurveGraphicProperties : public KVOExtIGraphicProperties<Geom> {
 public:
  virtual HRESULT SetThickness(unsigned thickness);
  virtual unsigned GetThickness();
  virtual HRESULT SetLineType(unsigned lineType);
  virtual unsigned GetLineType();
  // Takes every value of other (E_INVALIDARG for null).
  virtual HRESULT SetValue(Interface* other);
};
