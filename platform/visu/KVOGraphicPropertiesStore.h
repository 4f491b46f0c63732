#pragma once
// The values an object's per-geometry graphic properties hold. It lives with the object (made on first
// use as one of its data extensions), so the values outlast an adapter that is made anew per request.
// Mesh, edge, lineic and point values are kept per geometry type as vis-property values; a value not
// set reads as the default.
#include "KVOBaseUnknown.h"
#include "KVOVisPropertiesValues.h"

class KVOGraphicPropertiesStore : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  // The store of object (no reference), made when it has none.
  static KVOGraphicPropertiesStore* Of(KVOBaseUnknown* object);

  // geomType is one of KVOVPMesh, KVOVPEdge, KVOVPLine, KVOVPPoint.
  KVOVisPropertiesValues& Values(int geomType);
  // 1 with the colour set on the object, 0 with the default colour.
  int GetColor(int geomType, unsigned& red, unsigned& green, unsigned& blue);
  // The value of one single-valued kind, or its default.
  int Get(int geomType, KVOVisPropertyType type);
  // Copies what is set for that geometry type into the object's vis properties.
  HRESULT MigrateToVisProperties(int geomType, int mode);

  int visualizationMode = 0;
  int isoparsInU = 0;
  int isoparsInV = 0;

 private:
  KVOVisPropertiesValues _values[KVOVPGeomTypeCount];
};
