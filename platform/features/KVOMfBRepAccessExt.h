#pragma once
// The B-Rep access objects of the B-Rep container ("KVORSurImpl", "KVOREdgeImpl", "KVOFVertexImpl", and the
// root accesses "KVOBRepAccessRootImpl" of a cell as a body shows it, of any dimension): a
// cell of a feature's result designated by the feature's persistent number ("MasterId") and the cell's
// name ("Name"). Numbers rather than feature references, because the feature lives in another
// container. Faces answer KVOIRSur, edges KVOIREdgeAccess, vertices KVOIFVertexAccess; the axis of a
// face ("KVOAxisImpl") answers KVOIMfAxis and is a line along that axis, and the extremity of a face
// ("KVOExtremityImpl") gives its point as geometry and is that point. Their box and tag are those of
// their geometry. A face tells the side its material lies on when its feature is a solid.
#include "KVOIFVertexAccess.h"
#include "KVOIMfAxis.h"
#include "KVOIOrientation.h"
#include "KVOIREdgeAccess.h"
#include "KVOIRSur.h"
#include "KVOLine.h"
#include "KVOMfExtension.h"
#include "KVOPoint.h"

class KVOMfBRepAccessExt : public KVOIRSur,
                           public KVOIREdgeAccess,
                           public KVOIFVertexAccess,
                           public KVOIMfAxis,
                           public KVOLine,
                           public KVOPoint,
                           public KVOIOrientation,
                           public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  KVOISpecObject_var GetFeature() override;
  HRESULT GetCells(KVOListValKVOBaseUnknown_var& cells) override;
  KVOBaseUnknown_var GetCell() override;
  KVOString GetFaceName(int option) override;
  KVOBaseUnknown_var GetGeometry() override;
  KVOBaseUnknown_var GetNode() override;
  HRESULT GetCellsInBody(KVOBaseUnknown* body, int option, KVOListValKVOBaseUnknown_var& cells) override;
  KVOBRepElementKind GetElementKind() override;
  int IsSameElement(KVOIBRepAccess* other, int mode) override;
  KVOIBRepAccess_var GetFunctionalCounterpart() override;
  HRESULT GetEquivalents(KVOISpecObject* onFeature, int option,
                         KVOListPtrKVOIBRepAccess& equivalents) override;
  KVOBaseUnknown_var GetBody() override;
  // E_FAIL when the face is gone or is not of revolution.
  HRESULT GetAxis(KVOMathPoint& origin, KVOMathPoint& direction) override;
  unsigned GetPersistentTag() override;
  HRESULT GetBoundingBox(KVOMathBox& box) override;
  // The axis; zeros when the face is gone.
  void GetOrigin(double& x, double& y, double& z) override;
  void GetDirection(double& x, double& y, double& z) override;
  // The extremity; the origin when the face is gone.
  KVOMathPoint GetMathPoint() override;
  HRESULT GetOrientation(KVOBaseUnknown_var& volume) override;

  // The designated feature, or null when it left the model.
  KVOSpecFeature* Master() const;
  // The cells of the body with the access's name.
  static void CellsNamed(KVOBaseUnknown* body, const std::string& name, KVOListValKVOBaseUnknown_var& cells);
};
