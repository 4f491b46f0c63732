#pragma once
// The geometry letter, behind the envelopes of 3D elements and shape features. Its rep is a bag of the
// reps of other objects: the geometry of the feature's result, or the visualisation child that leads
// to the part's current feature, with constraints and parameters. Most colours go as vis-property
// notifications to the geometry or body that is really drawn rather than onto the bag.
#include <unordered_set>
#include <vector>

#include "KVOBaseUnknown_WR.h"
#include "KVOISpecObject.h"
#include "KVOIVisu.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOQXVisu.h"
#include "KVOVisPropertiesValues.h"

class KVOWoxCheckRecursion;

class KVO_EXPORT KVOMechGeomVisu : public KVOQXVisu {
  KVO_DECLARE_CLASS
 public:
  // Bits of GetFlags().
  enum Flag : unsigned {
    ShowsChildTowardsCurrent = 1,  // the bag holds the child leading to the part's current feature
    ShowsResult = 2,               // the bag holds the result geometry, whose updates are followed
    AttributesFromStream = 4,      // the rep came from outside with its attributes
    ConstraintsHandled = 8,        // constraints and parameters were put in the bag
  };

  explicit KVOMechGeomVisu(KVOWoxVisu* envelope);
  ~KVOMechGeomVisu() override;

  // Null once the feature's visualisation was deleted.
  KVORep* BuildRep() override;
  // A stale rep is emptied before the adapter rebuilds it.
  KVORep* GetRep() override;
  // 1 for the refreshes the letter handles itself, else the base's answer.
  int ModifyRep(const KVONotification& notification) override;
  void SetGraphicAttribut() override;

  using KVOExtIVisu::SetEdgeGraphicAttribute;
  using KVOExtIVisu::SetLineGraphicAttribute;
  using KVOExtIVisu::SetMeshGraphicAttribute;
  using KVOExtIVisu::SetPointGraphicAttribute;
  // A rep with children passes the attribute to the geometries among them; a rep without keeps it.
  HRESULT SetMeshGraphicAttribute(KVORep* rep, KVOVisPropertyType type,
                                  KVOVisPropertiesValues& values) override;
  HRESULT SetPointGraphicAttribute(KVORep* rep, KVOVisPropertyType type,
                                   KVOVisPropertiesValues& values) override;
  HRESULT SetLineGraphicAttribute(KVORep* rep, KVOVisPropertyType type,
                                  KVOVisPropertiesValues& values) override;
  HRESULT SetEdgeGraphicAttribute(KVORep* rep, KVOVisPropertyType type,
                                  KVOVisPropertiesValues& values) override;

  // A pick on a cell of the result decodes to the feature the cell designates, under its visualisation
  // parents, then the B-Rep element and, for a face of revolution, its extremity and axis beside it; in
  // interactive context 3 to the feature and its visualisation parents only.
  HRESULT DecodeGraphic(const KVOPickPath& pick, KVOPathElement& path) override;
  // The reps of the cells that show a B-Rep element, a B-Rep feature or a body of the path; the
  // adapter's for anything else. An empty rep path where none could be built.
  HRESULT BuildRepPath(const KVOPathElement& path, KVORepPath& reps) override;
  HRESULT BuildHighlightLook(const KVOPathElement& path, KVORepPath& reps) override;
  // The extremity, then the axis, of a face of revolution, added as brothers of the path's current
  // element: a sphere its extremity, a cylinder its axis, a cone, torus or revolution surface both.
  static void AddSurfaceElements(KVOBaseUnknown* face, KVOPathElement& path);

  void ReleaseLetterData() override;
  void ApplyVisProperties(int keepLayer, KVOIVisProperties* properties) override;
  void BeforeSetVisuRep() override;
  void CompleteBag(KVO3DBagRep* bag) override;

  // Same face and feature: colour updated for type 0 or 11, opacity for 1 or 11, and the record's type
  // becomes 11 when the types differ; otherwise a new record. S_OK.
  HRESULT AddFaceForTemporaryVisProperties(const KVOUnicodeString& face, const KVOISpecObject_var& feature,
                                           KVOVisPropertiesValues& values, KVOVisPropertyType type);
  // The removed record's type; E_FAIL, type untouched, when no record matches.
  HRESULT RemoveFaceForTemporaryVisProperties(const KVOUnicodeString& face, const KVOISpecObject_var& feature,
                                              KVOVisPropertyType& type);
  // 1 while the attributes that came with a rep from outside stand.
  int GetGraphicAttributesStream() const { return (_flags & AttributesFromStream) ? 1 : 0; }
  // Applies the letter's own attributes and forgets those that came with the rep.
  void ResetGraphicAttributesStream();

  unsigned GetFlags() const { return _flags; }

 private:
  struct TemporaryFace {
    KVOUnicodeString face;
    KVOBaseUnknown_WR feature;
    KVOVisPropertiesValues values;
    KVOVisPropertyType type;
  };

  KVOBaseUnknown* Feature() { return GetImpl(0); }
  // The feature the envelope extends; null without envelope.
  KVOBaseUnknown* EnvelopeFeature() { return GetEnvelope() ? GetImpl(0) : nullptr; }

  // Pick decoding and highlight paths. Objects met by one walk of bodies and their children, so that a
  // loop ends and a brother shared by several objects is walked once.
  using Visited = std::unordered_set<KVOBaseUnknown*>;
  HRESULT BuildSubElementPath(const KVOPathElement& path, KVORepPath& reps, bool highlight);
  HRESULT BuildPathsOfSubElement(KVOBaseUnknown* element, KVOIVisu* geometry, bool highlight,
                                 KVORepPath& reps, const KVOUnicodeString& view);
  HRESULT BuildPathsOfBRepCells(KVOBaseUnknown* feature, KVOIVisu* geometry, bool highlight,
                                KVORepPath& reps);
  HRESULT BuildPathsOfBody(KVOBaseUnknown* body, KVOIVisu* geometry, bool highlight, KVORepPath& reps);
  HRESULT BuildPathsOfObject(const KVOUnicodeString& view, KVOBaseUnknown* object, KVOBaseUnknown* result,
                             KVOIVisu* geometry, bool highlight, KVORepPath& reps, Visited& visited);
  HRESULT BuildPathsOfChildren(const KVOUnicodeString& view, const KVOListValKVOBaseUnknown_var& children,
                               KVOBaseUnknown* result, KVOIVisu* geometry, bool highlight, KVORepPath& reps,
                               Visited& visited);
  static int GetPathChildren(KVOBaseUnknown* object, const KVOUnicodeString& view,
                             KVOListValKVOBaseUnknown_var& children);
  KVOBaseUnknown_var GetDecodedFeature(KVOBaseUnknown* access);
  // The B-Rep element of a picked cell of the result; null when it cannot be decoded.
  KVOBaseUnknown_var DecodeCell(KVOBaseUnknown* cell);
  // Appends the decoded feature under its visualisation parents, below the letter's feature's parent.
  void AppendDecodedFeature(KVOBaseUnknown* decoded, KVOBaseUnknown* self, KVOPathElement& path);
  KVO3DBagRep* Bag();

  void ReplayVisuModes();
  int FillRep(KVO3DBagRep* bag);
  int AddResultGeometries(KVO3DBagRep* bag);
  void AddConstraintsAndParameters(KVO3DBagRep* bag);
  HRESULT CollectInputsToRemove(const KVOBaseUnknown_var& object, KVOListValKVOBaseUnknown_var& list,
                                KVOWoxCheckRecursion& guard);
  HRESULT CollectInputsOnChain(const KVOBaseUnknown_var& object, KVOListValKVOBaseUnknown_var& list,
                               KVOWoxCheckRecursion& guard, KVOListValKVOBaseUnknown_var& chain);
  void RemoveConstraintReps();

  void ApplyAttributeRefresh(int childrenType);
  void ApplyFeatureAttributes();
  void ApplyElementAttributes();
  bool ForwardGeomTypeAttribute(KVORep* rep, int geomType, KVOVisPropertyType type,
                                KVOVisPropertiesValues& values);
  void ApplyColorsOnNodes(KVOBaseUnknown* source, KVOBaseUnknown* notified, KVOBaseUnknown* result,
                          const KVOIVisu_var& bodyVisu);
  void ApplyFaceColors(KVOBaseUnknown_var& representative, KVOBaseUnknown_var& body);
  int HasOwnColor(KVOVisPropertiesValues& values);
  void ApplyOwnColorOnCells(KVOBaseUnknown* viewResult, KVOBaseUnknown* representative,
                            KVOBaseUnknown* result, const KVOIVisu_var& bodyVisu);
  enum class Towards { Brothers, Tools };
  void PropagateAttributeRefresh(Towards towards);
  void GetRepresentative(KVOBaseUnknown_var& representative, KVOBaseUnknown_var& body);
  KVOIVisu_var GetResultGeomVisu();
  bool HasScopeVisualProperty();
  KVOBaseUnknown_var DecodeFaceRecord(const TemporaryFace& record);
  void ApplyTemporaryFaceProperties(KVOBaseUnknown* representative, const KVOIVisu_var& bodyVisu);
  void FreeTemporaryFaces();

  std::vector<TemporaryFace>* _temporaryFaces = nullptr;  // made on the first record
  unsigned _flags = ConstraintsHandled;
};
