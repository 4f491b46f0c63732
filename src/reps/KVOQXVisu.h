#pragma once
// The base letter: it builds the representation behind an envelope, which owns it. It reaches its
// feature, view and visualisation identifier through the envelope: GetImpl(0) is the feature, and the
// letter queries the feature for every interface it needs.
#include "KVOExtIVisu.h"
#include "KVOHandle.h"
#include "KVOISpecObject.h"
#include "KVOInterface.h"
#include "KVOUnicodeString.h"
#include "KVOVisPropertiesValues.h"

class KVOWoxVisu;
class KVO3DBagRep;
class KVOBagRepBuilder;

class KVO_EXPORT KVOQXVisu : public KVOExtIVisu {
  KVO_DECLARE_CLASS
 public:
  // What is done to each child: KVOBagRepBuilder::AddChildRep or RemoveChildRep.
  using BuilderFunction = int (KVOBagRepBuilder::*)(KVOBaseUnknown*);

  explicit KVOQXVisu(KVOWoxVisu* envelope);
  KVOQXVisu(KVOWoxVisu* envelope, const IID& visuIID);
  ~KVOQXVisu() override;

  // 0 gives the feature the envelope extends; answered by the envelope.
  KVOBaseUnknown* GetImpl(int flag = 0) override;
  KVOWoxVisu* GetEnvelope() const { return _envelope; }
  // The envelope's identifier and view (the view taken when asked).
  const IID& GetVisuIID() const;
  KVOUnicodeString GetView() const;

  // The feature's results in a view: a null object means the feature, MfUnsetView the letter's view.
  // Null when the object has no results there.
  KVOISpecObject_var GetViewResult(KVOBaseUnknown* object, const KVOUnicodeString& view);
  KVOISpecObject_var GetResult(KVOBaseUnknown* object, const KVOUnicodeString& view);
  KVOBaseUnknown_var GetResultObject(KVOBaseUnknown* object, const KVOUnicodeString& view);
  // The view the feature's vis properties are read and written in from now on.
  void SetWorkingView(const KVOUnicodeString& view);
  // Every property of the feature for the geometry type of its colour (given back in geomType), the
  // colour replaced by the update-needed colour while the feature is not up to date.
  HRESULT GetValuesWithUpdateColor(int& geomType, KVOVisPropertiesValues& values);
  // 1 when the feature's part lies on the current editor's UI-active path.
  int IsPartInEdition();

  // Letters skip attribute work while a build of a body is under way.
  static int IsBuildFree();
  static void ChangeBuildNesting(int enter);

  // The children of one kind of the object, each passed to the function on a builder of the bag:
  // 0 visu children, 1 parameters, 2 constraints, 3 constraints that are no dimension styles,
  // 4 graphical annotations; any other kind does nothing.
  void AddChildrenOfKind(int kind, KVO3DBagRep* bag, const KVOBaseUnknown_var& object,
                         BuilderFunction function);

  // A child appended or removed is added to or taken out of the rep (answered 1 even without a rep);
  // anything else is the adapter's.
  int ModifyRep(const KVONotification& notification) override;
  // E_FAIL for a null rep or when the letter already has one; the rep held stays untouched.
  HRESULT SetVisuRep(KVORep* rep) override;

  // The two members of a path request: the adapter's own answer for this letter, and another object's
  // visualisation (E_FAIL without one); highlight asks BuildHighlightLook, else BuildRepPath. The reps
  // either answer gives join the path once each: a path meets the reps it holds again when several
  // cells are reached through one body, or the body and sets added for an element are walked again.
  HRESULT AdapterPath(bool highlight, const KVOPathElement& path, KVORepPath& reps);
  static HRESULT VisuPath(KVOIVisu* visu, bool highlight, const KVOPathElement& path, KVORepPath& reps);
  // Appends the rep unless it is null or the path already holds it.
  static void AddRepOnce(KVORepPath& reps, KVORep* rep);

  // Hooks of the letters.
  // The envelope's component is being destroyed: free what is held on the model.
  virtual void ReleaseLetterData() {}
  // Puts show, pick and low intensity (and, unless keepLayer, layer and rendering) of the feature on
  // the rep. A non-null properties pointer hands its reference over: it is released here, as the one
  // read from the feature when null is given.
  virtual void ApplyVisProperties(int keepLayer, KVOIVisProperties* properties);
  // A rep from outside is about to be taken.
  virtual void BeforeSetVisuRep() {}
  // Fills a bag given from outside with the letter's children.
  virtual void CompleteBag(KVO3DBagRep*) {}
  // The function on a builder of the bag (under the adapter's identifier) with the object.
  virtual void ApplyToChildren(KVO3DBagRep* bag, KVOBaseUnknown* object, BuilderFunction function);

 private:
  KVOWoxVisu* _envelope;  // not owned: the envelope owns the letter
};
