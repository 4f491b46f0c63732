#pragma once
// The 3D visualisation of a topological body: a bag of one leaf per cell (see KVOGeoCellVisu), faces
// first as the body lists them. Graphic attributes reach the leaves by geometry type: mesh the faces,
// edge and line the edges, point the vertices, global all of them. A vis-property notification whose
// path ends on a cell changes that cell's leaf only.
#include "KVOExtIVisu.h"

class KVOGeoBodyVisu : public KVOExtIVisu {
  KVO_DECLARE_CLASS
 public:
  KVOGeoBodyVisu() = default;
  KVORep* BuildRep() override;
  // Vis properties are applied whichever object the notification names: callers that answer for the
  // body (its feature's visualisation) send them here directly.
  int ModifyRep(const KVONotification& notification) override;
  // The bag, then its own leaf of the cell the path holds below the body (or at its top when the body
  // is not on the path): the leaves shown are the bag's, not the cells' own reps. E_FAIL, the bag
  // added, when the bag has no leaf of that cell. A body drawn as one leaf gives that leaf alone, once.
  HRESULT BuildRepPath(const KVOPathElement& path, KVORepPath& reps) override;
  // A pick that met the body's own rep as one leaf (a rep drawn elsewhere, such as a cached one, handed
  // to the body) decodes to the body and the first face whose box holds the point met; any other pick
  // as the adapter decodes it.
  HRESULT DecodeGraphic(const KVOPickPath& pick, KVOPathElement& path) override;
  HRESULT BuildHighlightLook(const KVOPathElement& path, KVORepPath& reps) override;

  using KVOExtIVisu::SetEdgeGraphicAttribute;
  using KVOExtIVisu::SetGlobalGraphicAttribute;
  using KVOExtIVisu::SetLineGraphicAttribute;
  using KVOExtIVisu::SetMeshGraphicAttribute;
  using KVOExtIVisu::SetPointGraphicAttribute;
  HRESULT SetMeshGraphicAttribute(KVORep* rep, KVOVisPropertyType type,
                                  KVOVisPropertiesValues& values) override;
  HRESULT SetEdgeGraphicAttribute(KVORep* rep, KVOVisPropertyType type,
                                  KVOVisPropertiesValues& values) override;
  HRESULT SetLineGraphicAttribute(KVORep* rep, KVOVisPropertyType type,
                                  KVOVisPropertiesValues& values) override;
  HRESULT SetPointGraphicAttribute(KVORep* rep, KVOVisPropertyType type,
                                   KVOVisPropertiesValues& values) override;
  HRESULT SetGlobalGraphicAttribute(KVORep* rep, KVOVisPropertyType type,
                                    KVOVisPropertiesValues& values) override;

 private:
  // Stores the values on the leaves of the bag that the geometry type reaches (only the leaf of that
  // display identifier when cellId is not 0); the number of leaves changed.
  HRESULT BuildCellPath(const KVOPathElement& path, KVORepPath& reps);
  int ApplyToLeaves(KVORep* bag, int geomType, KVOVisPropertyType type, const KVOVisPropertiesValues& values,
                    int cellId);
};
