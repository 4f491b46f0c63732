/*
 * Gathers seventeen modeler interfaces in one extension class by multiple inheritance, so a single
 * implementation can answer for all of them. Only five methods are overridden here, and no data
 * member is written out in the class body.
 */
#pragma once
// The marker interfaces of the modeler, each answered for the late types it marks.
#include "KVOI2DConstraint.h"
#include "KVOI2DOutput.h"
#include "KVOICst.h"
#include "KVOIDimConstraint.h"
#include "KVOIDraft.h"
#include "KVOIFillet.h"
#include "KVOIHYXSymmetry.h"
#include "KVOIHole.h"
#include "KVOIMechanicalImportInternal.h"
#include "KVOIMfInfiniteResult.h"
#include "KVOIMfMonoDimResult.h"
#include "KVOIMfNoShowMarker.h"
#include "KVOIMfZeroDimResult.h"
#include "KVOIPrtPattern.h"
#include "KVOISketch.h"
#include "KVOIUdfFeatureUser.h"
#include "KVOIUserResultPrivate.h"

// A pure virtual method added to one of these bases needs an override in this class, or the class
// becomes abstract and can no longer be instantiated.
class KVOMfMarkerExt : public KVOISketch,
                       public KVOICst,
                       public KVOIDimConstraint,
                       public KVOIFillet,
                       public KVOIDraft,
                       public KVOIPrtPattern,
                       public KVOIHYXSymmetry,
                       public KVOIHole,
                       public KVOIMechanicalImportInternal,
                       public KVOIMfZeroDimResult,
                       public KVOIMfMonoDimResult,
                       public KVOIMfInfiniteResult,
                       public KVOIMfNoShowMarker,
                       public KVOI2DConstraint,
                       public KVOI2DOutput,
                       public KVOIUdfFeatureUser,
                       public KVOIUserResultPrivate {
  KVO_DECLARE_CLASS
 public:
  // An override answers for each base that declares a virtual method with this signature, so
  // interfaces sharing the name also share the answer.
  int GetStatus() override;
  KVOBaseUnknown_var GetSource() override;
  KVOBaseUnknown_var GetSketchLink() override;
  int GetState() override;
  // The position comes back through the three references, so the HRESULT has to be tested before
  // they are read.
  HRESULT GetAbsolutePosition(KVOMathPoint& origin, KVOMathVector& h, KVOMathVector& v) override;
};
