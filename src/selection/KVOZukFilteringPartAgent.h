#pragma once
// A part agent that refuses picks by geometry: the element must intersect a plane, lie within a distance
// of a point, have a box that intersects a box, or pass a test of the command's own. The reference
// geometry lies in the frame of a reference path (by default the agent's active-object path), so an
// element of another instance of an assembly is compared after it was moved into the element's frame.
// The same test decides whether a pick in a passive context may activate it; a document shown from its
// cached graphic stream is activated at most once.
#include "KVOMathBox.h"
#include "KVOMathPlane.h"
#include "KVOMathPoint.h"
#include "KVOZukPartAgent.h"

class KVOCommand;

class KVO_EXPORT KVOZukFilteringPartAgent : public KVOZukPartAgent {
  KVO_DECLARE_CLASS
 public:
  // Methods of the command, called with the agent and the picked path. Activation: non-zero leaves the
  // path unfiltered. Box: the element's box, answered as the built-in computation answers (0 a box, 1
  // none to compute, a failure code). Customised: 0 passes, 1 filters out. Validation, given the
  // filter's result: 1 reverses the verdict.
  using ActivationCB = int (KVOCommand::*)(KVOZukFilteringPartAgent* agent, KVOPathElement* path);
  using BBoxComputationCB = int (KVOCommand::*)(KVOZukFilteringPartAgent* agent, KVOPathElement* path,
                                                KVOMathBox& box);
  using CustomizedComputationCB = int (KVOCommand::*)(KVOZukFilteringPartAgent* agent, KVOPathElement* path);
  using ValidationCB = int (KVOCommand::*)(KVOZukFilteringPartAgent* agent, KVOPathElement* path, int result);

  KVOZukFilteringPartAgent(const KVOString& id, const char* typeName, KVOEngineBehavior behavior,
                           unsigned long mode, const KVOBaseUnknown_var& argument, unsigned long options);
  ~KVOZukFilteringPartAgent() override;

  void SetPlaneIntersectionOp(const KVOMathPlane& plane);
  HRESULT GetPlaneIntersectionOp(KVOMathPlane& plane);
  void SetPointDistanceOp(const KVOMathPoint& point, double distance);
  HRESULT GetPointDistanceOp(KVOMathPoint& point, double& distance);
  void SetBBoxBBoxIntersectionOp(const KVOMathBox& box);
  void SetCustomizedComputation(KVOCommand* command, CustomizedComputationCB method);
  // Nothing is filtered.
  void UnsetGeometricOperationType();
  // Held; replaces the box of the box intersection by its element's box, or empties it for null.
  HRESULT SetReferencePath(KVOPathElement* path);
  // The reference path; when none was set, the active-object path without its document, kept from
  // then on. No reference added.
  KVOPathElement* GetReferencePath();
  void SetFilterActivationCB(KVOCommand* command, ActivationCB method);
  void SetBBoxComputationCB(KVOCommand* command, BBoxComputationCB method);
  void SetFilterResultValidationCB(KVOCommand* command, ValidationCB method);

  // Refuses, as null, a path that fails the filter.
  KVOPathElement* ExtraPreProcessPath(KVOPathElement* path, int mode) override;

 protected:
  HRESULT ActivateSelectionContext(KVOPathElement* path);

 private:
  class KVOZukFilteringPartAgentImpl* Filtering(int line) const;
};
