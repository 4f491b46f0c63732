#pragma once
// The base of the body envelopes. Each list operation goes to the current letter (the simulation
// letter while a simulation runs) when it is a body letter, and gives null or does nothing otherwise.
// The statuses steer how far the body letter spreads a refresh to its sub-bodies.
#include "KVOCallbackManager.h"
#include "KVOHandle.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOWoxChildrenType.h"
#include "KVOWoxVisu.h"

class KVOMechToolVisu;

// 0: every child that answers; 1: "MechanicalTool" bodies, and surface sets, which then get 2; 2: solid
// and surface sets only.
enum ZOLTPropagationStatus : int { ZOLTPropagateAll = 0, ZOLTPropagateTools = 1, ZOLTPropagateSets = 2 };
// 1: geometrical sets among the sub-bodies take attributes too; 0: they are skipped.
enum ZOLTBuildStatus : int { ZOLTBuildSkipGS = 0, ZOLTBuildNormal = 1 };

class KVO_EXPORT KVOWoxToolVisuAbstract : public KVOWoxVisu {
  KVO_DECLARE_CLASS
 public:
  KVOWoxToolVisuAbstract(const IID& visuIID, const KVOUnicodeString& viewName);
  ~KVOWoxToolVisuAbstract() override;

  // The simulation letter while a simulation runs, else the owned one.
  KVOQXVisu* GetLetter() const override;
  void ChangeComponentState(KVOComponentState oldState, KVOComponentState newState,
                            const KVOSysChangeComponentStateContext* ctx) override;

  ZOLTBuildStatus GetBuildStatus() const { return _buildStatus; }
  void SetBuildStatus(ZOLTBuildStatus status) { _buildStatus = status; }
  ZOLTPropagationStatus GetPropagationStatus() const { return _propagationStatus; }
  void SetPropagationStatus(ZOLTPropagationStatus status) { _propagationStatus = status; }

  // Owned by the letter, in their current state (null before the letter needed them): the caller
  // neither frees nor keeps them.
  KVOListValKVOBaseUnknown_var* ReadListOfVisibleChildren();
  KVOListValKVOBaseUnknown_var* ReadListOfMainSolids();
  // Recomputed first when stale.
  KVOListValKVOBaseUnknown_var* GetListOfAllChildren();
  void AddSecondarySolid(const KVOBaseUnknown_var& solid);
  // Mode 0 takes element as the main solid for the call and works on the given children and solids
  // (*solids when given); other modes on the letter's own lists.
  void ApplyGraphicAttribut(int childrenType, int mode, const KVOBaseUnknown_var& element,
                            KVOListValKVOBaseUnknown_var* children, KVOListValKVOBaseUnknown_var** solids);

  // The feature's update and update-stamp events call UpdateListenerCB, once however often asked; the
  // subscription is the letter's and goes with it.
  void FollowUpdatesOf(KVOBaseUnknown* feature);
  // Refreshes the attributes of the body and its children through its model events, unless the
  // modeler's visualisation events are in mode 4.
  void UpdateListenerCB(KVOCallbackEvent event, void* publisher, KVONotification* notification,
                        KVOSubscriberData data, KVOCallback callback);

  // Builds the body's rep as it stands at the simulated object, in the simulation view, with a letter of
  // its own. With rep, the caller receives the new rep and owns it; without, it is destroyed. The part's
  // view and the letter are given back however the build ends. S_OK without effect for a body that is
  // no solid set; E_FAIL for a null object, a body without part or a build the platform refused.
  HRESULT SimulateCurrentFeature(const KVOBaseUnknown_var& simulated, KVORep** rep);
  // The rep of the whole body (a solid set simulated at itself, else its ordinary rep). The rep stays
  // held by this envelope, as an ordinary rep stays its visualisation's, until the next simulation rep
  // or the envelope's end: the caller borrows it. E_FAIL with null when none results.
  HRESULT GetRepForSimulation(KVORep*& rep);

 protected:
  KVOMechToolVisu* BodyLetter() const;

 private:
  void ReleaseSimulationLetter();

  KVOQXVisu* _simulationLetter = nullptr;  // owned; only while a simulation runs
  ZOLTPropagationStatus _propagationStatus = ZOLTPropagateTools;
  ZOLTBuildStatus _buildStatus = ZOLTBuildNormal;
  KVOClassHandle<KVORep> _simulationRep;  // the last one GetRepForSimulation lent
};
