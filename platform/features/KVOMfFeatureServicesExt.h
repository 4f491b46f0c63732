#pragma once
// The smaller services features answer for the display and the commands: duplication, warnings,
// constraint subscriptions, the profile of sketch-based shapes, the elements of user-feature
// instances and the part's contextual settings. Each interface is answered only by the late types
// it concerns.
#include "KVOIASketchBasedShape.h"
#include "KVOICstChanged.h"
#include "KVOICstSubscribe.h"
#include "KVOIDruGlobalDispatcher.h"
#include "KVOIFeaturize.h"
#include "KVOIFederate.h"
#include "KVOIMfContextualPart.h"
#include "KVOIPrtHole.h"
#include "KVOIUdfFeatureInstancePrivate.h"
#include "KVOMfExtension.h"
#include "ORVIXPart.h"

class KVOMfFeatureServicesExt : public KVOIFeaturize,
                                public KVOIDruGlobalDispatcher,
                                public KVOICstChanged,
                                public KVOICstSubscribe,
                                public KVOIASketchBasedShape,
                                public KVOIPrtHole,
                                public KVOIUdfFeatureInstancePrivate,
                                public KVOIFederate,
                                public KVOIMfContextualPart,
                                public ORVIXPart,
                                public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  KVOISpecObject_var Featurize(int mode) override;
  int IsChanged() override;
  HRESULT Changed(KVOBaseUnknown* cause) override;
  HRESULT Subscribe() override;
  KVOISpecObject_var GetProfile() override;
  KVOISpecObject_var GetSketch() override;
  HRESULT GetElements(KVOListValKVOISpecObject_var& elements) override;
  HRESULT SetUpdateLinkedExternalReferences(int on) override;
  int GetUpdateLinkedExternalReferences() override;
};
