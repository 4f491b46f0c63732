#pragma once
// Gives one face its own colour: the face's colour feature (a duplicate of its B-Rep face feature
// marked "FeatureForColor", under the feature that carries it) is found, or made once, and coloured.
#include "KVOIFaceColorFactory.h"
#include "KVOISpecObject.h"

class KVO_EXPORT KVOFeatFaceColorFactory : public KVOIFaceColorFactory {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(KVOFeatFaceColorFactory, KVOBaseUnknown, KVOIFaceColorFactory)
 public:
  KVOFeatFaceColorFactory() = default;
  ~KVOFeatFaceColorFactory() override = default;

  // E_FAIL when no colour feature could be found or made, or it has no mesh graphic properties.
  HRESULT CreateFaceColor(int red, int green, int blue) override;

 private:
  KVOISpecObject_var FindOrCreateColorFeature();
};
