#pragma once
// The letter that shows a part from its cached graphic rep rather than from its features: its rep is
// the root the document's fast visualisation reads from the part's cached stream. Each cached body rep
// is handed to the body's own visualisation and the body's rep takes its place, so that picks and
// highlights on the cached rep go through the bodies and decode into B-Rep elements of the model.
#include "KVOHandle.h"
#include "KVOI3DGeoVisu.h"
#include "KVOQXVisu.h"
#include "KVORepPath.h"

class KVO3DBagRep;
class KVOIQXFastVisualization;

class KVO_EXPORT KVOMechPVGVisu : public KVOQXVisu {
  KVO_DECLARE_CLASS
 public:
  KVOMechPVGVisu(KVOWoxVisu* envelope, const IID& visuIID);
  ~KVOMechPVGVisu() override;

  // The cached root, stamped with the feature; null when the document has no cached rep.
  KVORep* BuildRep() override;
  HRESULT BuildRepPath(const KVOPathElement& path, KVORepPath& reps) override;
  HRESULT BuildHighlightLook(const KVOPathElement& path, KVORepPath& reps) override;
  // The feature, then the picked body, or the B-Rep element of the picked cell with the extremity and
  // axis of a face of revolution. E_FAIL before any build, or when the pick met no body.
  HRESULT DecodeGraphic(const KVOPickPath& pick, KVOPathElement& path) override;

  // The part is destroyed: the cached root and the record of the last decode go.
  void ReleaseLetterData() override;

  // What the last decode recorded.
  const KVOI3DGeoVisu_var& GetDecodedBodyVisu() const { return _DecodedBodyVisu; }
  const KVORepPath& GetDecodedRepPath() const { return _DecodedRepPath; }

 private:
  HRESULT GetGeometryFactory();
  HRESULT GetBRepContainer();
  void HandOverBodyReps(KVORep* rep, KVOIQXFastVisualization* fast);
  void HandOverSurfacicLeaves(KVORep* rep, KVOIQXFastVisualization* fast, KVORep* parent);
  void HandOverNamedChildren(KVORep* bag, KVOIQXFastVisualization* fast);
  // Gives the cached rep to the body its geometric identifier names and puts the body's rep in its
  // place in the parent.
  void HandOver(KVORep* cached, KVOIQXFastVisualization* fast, KVO3DBagRep* parent);
  HRESULT BuildSubElementRepPath(const KVOPathElement& path, KVORepPath& reps, bool highlight);
  void ForgetDecode();

  KVOI3DGeoVisu_var _DecodedBodyVisu;
  KVORepPath _DecodedRepPath;
  KVOBaseUnknown_var _GeometryFactory;
  KVOBaseUnknown_var _BRepContainer;
  KVOClassHandle<KVORep> _cachedRoot;  // the reference the stream's reader handed over
};
