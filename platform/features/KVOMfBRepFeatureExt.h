#pragma once
// B-Rep face, edge and vertex features ("FeatureRSUR", "FeatureREDGE", "FeatureRVERTEX"): a cell of the
// result of a feature ("Master"), designated by the cell's name ("Name"). They are children of the
// feature that carries them. An axis feature ("FeatureAXIS") under the feature that carries it is a
// B-Rep feature of that feature too: it designates an edge (it is a line) but names no cell.
#include "KVOIMfBRep.h"
#include "KVOIMfRedge.h"
#include "KVOIMfRsur.h"
#include "KVOMfExtension.h"

class KVOMfBRepFeatureExt : public KVOIMfBRep, public KVOIMfRsur, public KVOIMfRedge, public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  KVOISpecObject_var GetCarryingFeature() override;
  HRESULT ListDesignatedObjects(KVOListValKVOBaseUnknown_var& objects,
                                KVOBaseUnknown* resultFeature) override;
  HRESULT GetCellsInGeometry(KVOBaseUnknown* geometry, KVOListValKVOBaseUnknown_var& cells) override;
  KVOBRepElementKind GetElementKind() override;
  KVOBaseUnknown_var GetFirstCell() override;
  int IsRelatedTo(KVOBaseUnknown* object) override;
  KVOISpecObject_var GetDesignatedFeature() override;
  KVOBaseUnknown_var GetDisplayElement() override;
  int IsSameFace(KVOIRSur* face) override;
  HRESULT GetCellsInResult(KVOBaseUnknown* result, KVOListValKVOBaseUnknown_var& cells) override;

  // Makes a face feature of the access's face under the father (the access's feature when null).
  static KVOSpecFeature* Create(KVOIBRepAccess* face, KVOSpecFeature* father);
  // Makes the face, edge or vertex feature of the cell a sub-element access designates under the father
  // (the access's feature when null); null for another access (an axis or an extremity of a face).
  static KVOSpecFeature* CreateDesignating(KVOIBRepAccess* access, KVOSpecFeature* father);
};
