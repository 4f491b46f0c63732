#pragma once
// The letter of bodies and sets. Its rep is a bag of the reps of other objects: the body's visible
// children for the current feature (the simulated object in the simulation view) and the display
// settings, its main solid per view, secondary solids of nested bodies, parameters and annotations.
// Ordered geometrical sets take their visible children from the linear-body service. The body's
// graphic attributes are re-applied to what the bag shows, the main solid in the update-needed colour
// while it is stale.
#include <unordered_map>
#include <vector>

#include "KVOBagRepBuilder.h"
#include "KVOBaseUnknown_WR.h"
#include "KVOEventSubscriber.h"
#include "KVOHandle.h"
#include "KVOIMechanicalTool.h"
#include "KVOISpecObject.h"
#include "KVOIVisu.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOQXVisu.h"
#include "KVOWoxChildrenType.h"

class KVO3DBagRep;
class KVOWoxAnnotationManager;
class KVOWoxToolVisuAbstract;

class KVO_EXPORT KVOMechToolVisu : public KVOQXVisu, public KVOEventSubscriber {
  KVO_DECLARE_CLASS
 public:
  // Bits of GetFlags().
  enum Flag : unsigned {
    Pending = 1,           // a rep came from outside before the letter built one
    BuildingOutside = 2,   // the build fills a bag given by CompleteBag
    AllChildrenStale = 4,  // _AllChildren is to be recomputed
    MainSolidsStale = 8,   // _MainSolids is to be rebuilt
  };
  // Bits of the linear-body service's build mode.
  enum BuildMode {
    BuildAlways = 2,
    BuildOnlyCurrentSolid = 4,
    BuildOnlyCurrentBody = 8,
    BuildFuture = 16,
    BuildParameters = 32
  };

  explicit KVOMechToolVisu(KVOWoxVisu* envelope);
  KVOMechToolVisu(KVOWoxVisu* envelope, const IID& visuIID);
  ~KVOMechToolVisu() override;

  // A new bag, owned by the caller, stamped with the body's identifier; empty when nothing is built.
  KVORep* BuildRep() override;
  // The adapter's rep, with geometrical sets among the sub-bodies left out of attribute applications.
  KVORep* GetRep() override;
  void SetGraphicAttribut() override;
  void ReleaseLetterData() override;
  void BeforeSetVisuRep() override;
  void CompleteBag(KVO3DBagRep* bag) override;
  // The refreshes of the body, tested by class in a fixed order: 1 when handled here, else the letter
  // base's answer; 0 without envelope. Ordered geometrical sets follow a move of the current feature and
  // an insertion or removal inside them step by step; any other body, and a step that cannot be taken,
  // rebuilds the rep in place.
  int ModifyRep(const KVONotification& notification) override;

  // The reps that show an element of the body: through the body's main solid for solid geometry,
  // through the rep of a set nested in a body that is no ordered set, through a nested body's rep or
  // the reps of its visible children; support sets, tool boxes and visualisation sets, and anything
  // else, through the adapter. An empty rep path on failure.
  HRESULT BuildRepPath(const KVOPathElement& path, KVORepPath& reps) override;
  HRESULT BuildHighlightLook(const KVOPathElement& path, KVORepPath& reps) override;
  // Asked of the element below the body when it has the letter's visualisation, else of the adapter.
  HRESULT IsHighlightValid(const KVOPathElement& path) override;
  // The adapter's decode, after the boolean operation that consumes the body (when such operations are
  // kept in paths) and, for a set of a hybrid body under an ordered geometrical set, the sets between.
  HRESULT DecodeGraphic(const KVOPickPath& pick, KVOPathElement& path) override;

  // 0 nothing built (internal tool, no current feature), 1 built, -1 without envelope.
  int BuildBodyRep(KVO3DBagRep* bag);
  // 0 when nothing was built (the bag left as it was), 1 otherwise.
  int BuildLinearBodyRep(KVO3DBagRep* bag);

  // Owned by the letter, null until needed: callers neither free nor keep them.
  KVOListValKVOBaseUnknown_var* ReadListOfVisibleChildren() { return _visibleChildren; }
  KVOListValKVOBaseUnknown_var* ReadListOfMainSolids() { return _mainSolids; }
  KVOListValKVOBaseUnknown_var* ReadListOfSecondarySolids() { return _secondarySolids; }
  // Recomputed first while stale.
  KVOListValKVOBaseUnknown_var* GetListOfAllChildren();
  HRESULT ComputeAllChildren(const KVOUnicodeString& view);
  // Visible children back in the order of all children; those no longer children go.
  void SortVisibleChildren();
  // The body's solid children up to the given one; empty when it is none of them.
  void TruncateMainSolids(const KVOBaseUnknown_var& lastSolid);
  void AddSecondarySolid(const KVOBaseUnknown_var& solid);
  unsigned GetFlags() const { return _flags; }

  // The solid followed in the view (MfUnsetView: the envelope's own) moves from the one stored to the
  // given one; a null solid only forgets the stored one.
  void SetMainSolidInView(const KVOBaseUnknown_var& solid, const KVOUnicodeString& view);
  static void SetMainSolidInView(KVOMechToolVisu* letter, const KVOBaseUnknown_var& solid,
                                 const KVOUnicodeString& view);
  // Keeps the lists of the top shape body in step with this nested body's main solid: 1 when the
  // solid stays shown by the top body (or in the boolean case, when the boolean tool is this body).
  int HandOverMainSolid(const KVOUnicodeString& view, int booleanCase, const KVOBaseUnknown_var& solid,
                        KVOBaseUnknown_var& booleanTool);
  // The 1-based place of the body among its visualisation parent's visible children, 0 when absent.
  int IsShownByParent(const KVOUnicodeString& view);
  // Whether the solid features of the body show in its own rep.
  int AreSolidsShown(const KVOUnicodeString& view);
  // Empties the auxiliary bag (destroys it too unless keep), and those of nested ordered sets.
  void ResetAuxiliaryBags(int keep);
  // Made on first call; the letter's.
  KVO3DBagRep* GetAuxiliaryBag();

  // Mode 0 takes element as the main solid for the call and works on the given lists; other modes on
  // the letter's own.
  void ApplyGraphicAttribut(KVOWoxChildrenType type, int mode, const KVOBaseUnknown_var& element,
                            const KVOListValKVOBaseUnknown_var* children,
                            KVOListValKVOBaseUnknown_var* solids);
  void RefreshAfterModification(KVOWoxChildrenType type);
  // 1 with the child's visualisation when a refresh of the body goes on to it, by the envelope's
  // propagation status; a surface set's body envelope takes the status its children get then.
  int CanPropagateTo(const KVOBaseUnknown_var& child, KVOIVisu_var& visu);

  // The feature's update and update-stamp events go to the envelope's UpdateListenerCB; asked again, the
  // letter keeps one subscription.
  void FollowUpdatesOf(KVOBaseUnknown* feature);
  // How many update and update-stamp events of followed main solids the letter received.
  int GetSolidEventCount() const { return _solidEvents; }

 private:
  KVOBaseUnknown* Body() { return GetImpl(0); }
  KVOWoxToolVisuAbstract* ToolEnvelope() const;
  void EmptyLists();
  void DeleteLists();

  // Paths.
  HRESULT BuildPathThroughBody(const KVOPathElement& path, KVORepPath& reps, bool highlight);
  HRESULT AddMainSolidPath(KVOBaseUnknown* element, const KVOPathElement& path, KVORepPath& reps,
                           bool highlight);
  HRESULT AddNestedBodyPath(KVOBaseUnknown* element, const KVOPathElement& path, KVORepPath& reps,
                            bool highlight);
  KVO3DBagRep* GetBodyAuxiliaryBag(KVOBaseUnknown* object);

  // Main build.
  void ComputeVisibility(const KVOUnicodeString& view, int surface, int operated,
                         const KVOISpecObject_var& current, const KVOISpecObject_var& representative,
                         int onlyCurrentSolid, int onlyCurrentBody, int& showFeatures,
                         int& collectMainSolids);
  int IsCurrentInBody(const KVOISpecObject_var& current);
  KVOISpecObject_var GetCurrentInBody(const KVOISpecObject_var& current);
  static KVOIMechanicalTool_var GetTopMechanicalTool(KVOBaseUnknown* object);
  static int IsSolidFeature(KVOBaseUnknown* object);
  bool IsHiddenNoShowBody();
  KVOISpecObject_var SelectMainSolid(const KVOUnicodeString& view, KVO3DBagRep* bag,
                                     const KVOBaseUnknown_var& stored,
                                     const KVOListValKVOBaseUnknown_var& candidates);
  void Follow(KVOBaseUnknown* solid);
  void Unfollow(KVOBaseUnknown* solid);
  void AddAnnotations(const KVOUnicodeString& view, KVO3DBagRep* bag, const KVOBaseUnknown_var& feature,
                      BuilderFunction function, int showChildren);
  // Refresh notifications.
  KVO3DBagRep* HeldBag() const;
  // The rep built anew into the bag the letter holds, by the builder the body's first build used.
  void RebuildInPlace();
  // RebuildInPlace, then the attributes for every child, whatever the propagation status was.
  void RebuildFully();
  int OnDisplayParameter(const KVONotification& notification);
  KVOBaseUnknown_var GetImpactTarget(const KVOUnicodeString& view, const KVOBaseUnknown_var& element);
  void ApplyToolConstraints(KVOBaseUnknown* feature, BuilderFunction function, const IID& visuIID,
                            KVO3DBagRep* rep);
  // 1 handled, 0 rebuilt, -1 nothing done (no envelope or no rep).
  int OnChangeCurrentInOrderedSet(KVO3DBagRep* rep);
  int FindVisibleInput(const KVOBaseUnknown_var& element, KVOBaseUnknown_var& input,
                       const KVOListValKVOBaseUnknown_var* list);
  int OnModifyInLinearBody(const KVONotification& notification);
  int OnElementModified(const KVOBaseUnknown_var& element);
  HRESULT OnLinearBodyInsertion(const KVOBaseUnknown_var& element, int mode);
  void InsertVisibleChild(const KVOBaseUnknown_var& element, KVOListValKVOBaseUnknown_var* list);
  void RemoveVisibleChild(const KVOBaseUnknown_var& element);
  void ApplyChildChanges(const KVOUnicodeString& view, KVO3DBagRep* rep,
                         const KVOListValKVOBaseUnknown_var& add, const KVOListValKVOBaseUnknown_var& remove);
  void NotifySolidsModified(const KVOListValKVOBaseUnknown_var& solids);
  HRESULT GetManagedObjectInShapeBody(KVOBaseUnknown_var& managed, KVOListValKVOBaseUnknown_var& inputs);
  void AddInputsToRemove(const KVOListValKVOBaseUnknown_var& inputs, int append);
  // The 1-based place of the element in _AllChildren, 0 when absent; through an index made once per
  // list, since a move of the current feature asks it at every step.
  int PositionInAllChildren(const KVOBaseUnknown_var& element);
  // The places in _AllChildren of nested solid bodies, with the same index.
  const std::vector<int>& SolidSetPlaces();
  // Made anew with _AllChildren.
  void ForgetChildrenIndex();
  int IsVisible(const KVOBaseUnknown_var& element) const;
  // Takes the element out of _VisibleChildren: 1 when it was there.
  int TakeOutOfVisible(const KVOBaseUnknown_var& element);
  // The child of _AllChildren that stands for the current feature, as CheckCurrentInLinearBody finds
  // it, through the index of the children when the feature lies in one of them.
  HRESULT StandingForCurrent(const KVOUnicodeString& view, KVOBaseUnknown_var& current);
  void OnMainSolidUpdate(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData, KVOCallback);
  void OnFollowedUpdate(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData, KVOCallback);

  // Ordered sets.
  HRESULT ShowLinearChild(const KVOUnicodeString& view, KVOBagRepBuilder& builder, KVOBaseUnknown_var& child,
                          KVOListValKVOBaseUnknown_var& newlyShown);
  void ShowWithConstraints(KVOBagRepBuilder& builder, KVOBaseUnknown* child);

  // Graphic attributes.
  void ShowUpdateState(const KVOUnicodeString& view, const KVOBaseUnknown_var& mainSolid, int& upToDate,
                       int& stream);
  void PropagateGraphicAttribut(const KVOBaseUnknown_var& mainSolid, int upToDate, int stream,
                                KVOWoxChildrenType type, const KVOListValKVOBaseUnknown_var* children,
                                const KVOListValKVOBaseUnknown_var* solids);
  void RefreshListAttributes(const KVOListValKVOBaseUnknown_var& list, KVOWoxChildrenType type);
  void RefreshChildAttributes(const KVOIVisu_var& visu, KVOWoxChildrenType type);
  // RefreshChildAttributes unless the child is a geometrical set while the build status skips them; a
  // surface set with a body envelope then propagates with status 1.
  void RefreshIfAllowed(const KVOBaseUnknown_var& child, const KVOIVisu_var& visu, KVOWoxChildrenType type);

  KVOListValKVOBaseUnknown_var* _visibleChildren = nullptr;
  KVOListValKVOBaseUnknown_var* _mainSolids = nullptr;
  KVOListValKVOBaseUnknown_var* _secondarySolids = nullptr;
  KVOListValKVOBaseUnknown_var* _allChildren = nullptr;
  KVOListValKVOBaseUnknown_var* _insertedChildren = nullptr;
  KVOClassHandle<KVO3DBagRep> _auxiliaryBag;
  KVOClassHandle<KVOWoxAnnotationManager> _annotationManager;
  std::unordered_map<KVOBaseUnknown*, int> _allPositions;  // identity to place in _AllChildren
  std::vector<int> _solidSetPlaces;
  // The ordered sets nested at any depth, weakly, while the children stay as they were.
  std::vector<KVOBaseUnknown_WR> _nestedOrderedSets;
  bool _nestedOrderedSetsKnown = false;
  // Whether _VisibleChildren stands in the order of _AllChildren: sorting it costs a walk of all children.
  bool _visibleInOrder = false;
  unsigned _flags = AllChildrenStale;
  int _solidEvents = 0;
  std::vector<KVOBaseUnknown_WR> _followed;  // weakly: a followed feature may go first
};
