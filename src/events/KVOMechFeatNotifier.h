#pragma once
// The base reactions of the feature notifiers to the feature modeler's change reports: refresh
// notifications through the model events of the feature, of its part or of its top shape body, redraws
// of specification-tree nodes, and the command-availability callback. The notifier of each late type
// derives from it and replaces some reactions; everything the notifier asks is answered by its feature.
#include "KVOBaseUnknown.h"
#include "KVOHandle.h"
#include "KVOIQXNotifier.h"
#include "KVOInterface.h"
#include "KVONotification.h"
#include "KVOZukModifyMode.h"

class KVOISpecObject;
class KVOIVisProperties;

class KVO_EXPORT KVOMechFeatNotifier : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOMechFeatNotifier() = default;
  KVOMechFeatNotifier(const KVOMechFeatNotifier& other) = default;
  KVOMechFeatNotifier& operator=(const KVOMechFeatNotifier& other) = default;
  ~KVOMechFeatNotifier() override = default;
  // The base is never made through the dictionary.
  static KVOBaseUnknown* CreateItself() { return nullptr; }

  HRESULT IAmCreated() { return S_OK; }
  HRESULT IAmModified(const KVOQXModify& kind);
  HRESULT IAmDeleted();
  HRESULT IChangeActivity(const int& activity);
  HRESULT IChangeHideStatus(const int& hidden);
  HRESULT IChangeVisuStatus(const int& status);
  HRESULT IChangeErrorStatus(const int& status);
  HRESULT IChangeCurrent(const KVOISpecObject* previous, const KVOISpecObject* next);
  HRESULT IAppend(const KVOBaseUnknown*) { return S_OK; }
  HRESULT IRemove(const KVOBaseUnknown*) { return S_OK; }
  HRESULT IChangeComponent(const KVOBaseUnknown*) { return S_OK; }
  HRESULT IAmUnderConstruction() { return S_OK; }
  HRESULT IHaveADestroyedTopologicalBody(const KVOBody_var& body);
  HRESULT IChangeMainInput(const KVOISpecObject*, const KVOISpecObject*) { return E_FAIL; }
  HRESULT IChangeBodyStatus(const KVOQXBodyStatus&) { return E_FAIL; }
  HRESULT IChangeDisplayStatus(const KVOBaseUnknown* displayed, KVOQXDisplayMode mode);

 protected:
  // In visualisation-events mode 4 only deletions are sent.
  HRESULT SendEvent(KVONotification& notification);
  HRESULT SendCreateEvent();
  HRESULT SendTopShapeBodyModifyNotif(const KVOBaseUnknown_var& element, KVOZukModifyMode mode,
                                      const KVOBaseUnknown_var& firstInput,
                                      const KVOBaseUnknown_var& secondInput);
  HRESULT RedrawNode();
  HRESULT RedrawParentNodes();
  HRESULT Connect();
  HRESULT ApplyLayerVisProperty(const KVOIVisProperties* properties);
  HRESULT EndDisplay(const KVOBaseUnknown* displayed);
  // 1 once the feature's document is an initialised part document.
  int AfterInit();

  // The current layer's number, or the number of no layer when there is no current layer.
  static int CurrentLayerNumber();
  static void PutOnLayer(KVOIVisProperties* properties, int layer);

  // The feature this notifier reports for.
  KVOBaseUnknown* Feature() { return GetImpl(0); }
  static bool EventsModeIs4();

 private:
  static void TellImportedElementConstraints(KVOBaseUnknown* feature);
};
