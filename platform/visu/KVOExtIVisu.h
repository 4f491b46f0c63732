#pragma once
// The adapter base of visualisations: it holds the rep of its object (one reference) for one
// visualisation interface and implements every operation of KVOIVisu; a subclass builds the rep.
// A tie of KVOIVisu (or of an interface derived from it) forwards to these operations by name.
// The rep handed out by GiveRep and GetRep stays the adapter's: callers take no ownership.
#include "KVOIVisProperties.h"
#include "KVOIVisu.h"

class KVO3DBagRep;

class KVOExtIVisu : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOExtIVisu();  // for KVOI3DGeoVisu
  explicit KVOExtIVisu(const IID& visuIID);
  ~KVOExtIVisu() override;

  const IID& GetVisuIID() const { return _visuIID; }
  // The object this visualisation shows (no reference).
  KVOBaseUnknown* GetVisuObject() { return GetImpl(0); }

  virtual KVORep* BuildRep() = 0;
  // Builds when there is no live rep; rebuilds in place when it is not up to date.
  virtual KVORep* GiveRep();
  virtual int ModifyRep(const KVONotification& notification);
  virtual void UnreferenceRep();
  virtual HRESULT BuildRepPath(const KVOPathElement& path, KVORepPath& reps);
  virtual HRESULT BuildHighlightLook(const KVOPathElement& path, KVORepPath& reps);
  virtual HRESULT DecodeGraphic(const KVOPickPath& pick, KVOPathElement& path);
  virtual void SetGraphicAttribut();
  virtual void SetGraphicMaterial() {}
  // The live rep, rebuilt in place when not up to date; null (nothing built) when there is none.
  virtual KVORep* GetRep();
  virtual const KVOListPtrKVORep* GetChildrenList();
  virtual HRESULT IsHighlightValid(const KVOPathElement&) { return S_OK; }
  virtual HRESULT GiveContextualRep(KVORep*& rep, const KVOPathElement* context);
  // Adopts the rep (E_FAIL for null) and marks it up to date.
  virtual HRESULT SetVisuRep(KVORep* rep);
  virtual void SetRepNotUpToDate() { _upToDate = false; }
  virtual int IsRepUpToDate() { return _upToDate ? 1 : 0; }
  virtual HRESULT PreProcess() { return S_OK; }
  virtual int IsRepOK() { return HasRep() ? 1 : 0; }
  virtual HRESULT PropagateAttribut() { return S_OK; }
  virtual int ModifyAttribute(const KVONotification&) { return 0; }

  virtual HRESULT SetMeshGraphicAttribute(KVOIVisProperties* properties);
  virtual HRESULT SetMeshGraphicAttribute(KVORep* rep, KVOVisPropertyType type,
                                          KVOVisPropertiesValues& values);
  virtual HRESULT SetPointGraphicAttribute(KVOIVisProperties* properties);
  virtual HRESULT SetPointGraphicAttribute(KVORep* rep, KVOVisPropertyType type,
                                           KVOVisPropertiesValues& values);
  virtual HRESULT SetLineGraphicAttribute(KVOIVisProperties* properties);
  virtual HRESULT SetLineGraphicAttribute(KVORep* rep, KVOVisPropertyType type,
                                          KVOVisPropertiesValues& values);
  virtual HRESULT SetEdgeGraphicAttribute(KVOIVisProperties* properties);
  virtual HRESULT SetEdgeGraphicAttribute(KVORep* rep, KVOVisPropertyType type,
                                          KVOVisPropertiesValues& values);
  virtual HRESULT SetAsmGraphicAttribute(KVOIVisProperties* properties);
  virtual HRESULT SetAsmGraphicAttribute(KVORep* rep, KVOVisPropertyType type,
                                         KVOVisPropertiesValues& values);
  virtual HRESULT SetGlobalGraphicAttribute(KVOIVisProperties* properties);
  virtual HRESULT SetGlobalGraphicAttribute(KVORep* rep, KVOVisPropertyType type,
                                            KVOVisPropertiesValues& values);
  virtual HRESULT SetShowGraphicAttribute(KVORep* rep, KVOVisPropertiesValues& values);
  virtual HRESULT SetLayerGraphicAttribute(KVORep* rep, KVOVisPropertiesValues& values);
  virtual HRESULT SetPickGraphicAttribute(KVORep* rep, KVOVisPropertiesValues& values);
  virtual HRESULT SetLowIntGraphicAttribute(KVORep* rep, KVOVisPropertiesValues& values);
  virtual HRESULT SetRenderingGraphicAttribute(KVORep* rep, KVOVisPropertiesValues& values);
  virtual HRESULT SetOtherGeomTypeGraphicAttribute(KVOIVisProperties*) { return S_OK; }
  virtual HRESULT SetOtherGeomTypeGraphicAttribute(KVORep*, KVOVisPropertyType, KVOVisPropertiesValues&) {
    return S_OK;
  }
  // What the rep holds for that geometry type.
  virtual HRESULT GetMeshGraphicAttribute(KVORep* rep, KVOVisPropertiesValues& values);
  virtual HRESULT GetPointGraphicAttribute(KVORep* rep, KVOVisPropertiesValues& values);
  virtual HRESULT GetLineGraphicAttribute(KVORep* rep, KVOVisPropertiesValues& values);
  virtual HRESULT GetEdgeGraphicAttribute(KVORep* rep, KVOVisPropertiesValues& values);
  virtual HRESULT GetAsmGraphicAttribute(KVORep* rep, KVOVisPropertiesValues& values);
  virtual HRESULT GetGlobalGraphicAttribute(KVORep* rep, KVOVisPropertiesValues& values);

  void SetAppliMigrated(int migrated) { _appliMigrated = migrated; }
  int GetAppliMigrated() const { return _appliMigrated; }
  // A live rep is held (without building anything).
  bool HasRep() const { return _rep && !_rep->IsDead(); }
  // The rep held as it is, up to date or not, without building or rebuilding anything; null when none.
  KVORep* GetHeldRep() const { return HasRep() ? _rep.get() : nullptr; }

 private:
  KVORep* BuildAndHold();
  void RebuildInPlace();
  void Hold(KVORep* rep);
  void ConnectChildren(KVORep* rep);
  HRESULT BuildPath(const KVOPathElement& path, KVORepPath& reps, bool highlight);
  HRESULT ApplyGeomType(KVOIVisProperties* properties, int geomType);
  bool IsAboutMe(const KVONotification& notification);

  IID _visuIID;
  KVOClassHandle<KVORep> _rep;
  bool _upToDate = false;
  int _appliMigrated = 0;
};
