#pragma once
// The visualisation rules the display subsystems share, so that notifiers, model events, extensions,
// graphic properties and representation letters decide alike: internal tools, the chain of bodies and
// boolean operations, the body shown for a boolean operation, the element hidden in place of another,
// shapes under construction, what a body may show under the display settings and what a change of the
// visualised step adds and removes.
#include "KVOHandle.h"
#include "KVOIDimDimensionStyle.h"
#include "KVOISpecObject.h"
#include "KVOIWoxModifyShowTransaction.h"
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVORawCollPV.h"
#include "KVOTypes.h"
#include "KVOVisPropertiesValues.h"
#include "KVOVisPropertyType.h"
#include "KVOWoxVisuPosition.h"

class KVORep;

class KVO_EXPORT KVOZOLTVisuInternalServices {
 public:
  // False while the visualisation mode is 2 (an update or rebuild runs).
  static bool SynchronizeGraphicProperties();
  static bool IsInternal(const KVOBaseUnknown_var& object);
  static bool SearchOwnerForVisProperties(KVOISpecObject* feature);
  static HRESULT CheckValidityForSecondaryOutput(const KVOBaseUnknown_var& object, int unused);
  // From the body upwards: the body, then each boolean operation using the element reached and the
  // element's father, up to a solid set that no operation uses (the part excluded).
  static KVOListValKVOBaseUnknown_var GetTreeHierarchy(const KVOISpecObject_var& body);
  static bool IsParameterToBeDisplayed(const KVOIDimDimensionStyle_var& style);
  static bool IsShapeUnderConstruction(KVOBaseUnknown* object);
  static KVOBaseUnknown_var GetRepresentedObject(const KVOBaseUnknown_var& object);
  static KVOBaseUnknown_var GetFirstVisibleFeature(KVOBaseUnknown* object);
  static bool IsUnresolved(KVOISpecObject* feature);
  // The body the display shows for a body consumed by a boolean operation, given the current feature
  // (or, with useSimulation, the simulated object); possibly null.
  static KVOBaseUnknown_var GetToolForBoolean(const KVOBaseUnknown_var& body, int useSimulation);
  static KVOWoxVisuPosition GetVisuPosition(KVOBaseUnknown* body);
  static KVOBaseUnknown_var GetElementForNoShow(KVOBaseUnknown* object, int mode);
  // Whether a body's representation shows the element appended under father. solid is set only when
  // the only-current-solid rule decides: 1 for a solid (refused), 0 otherwise; callers initialise it.
  static bool CheckVisuOptionsBeforeAppending(const KVOBaseUnknown_var& father, KVOBaseUnknown* element,
                                              short& solid);
  // The features to add to and remove from the visible list when the visualised step of the body whose
  // features are all moves to step; visible is updated. E_INVALIDARG or E_FAIL leave every list as it
  // was.
  static HRESULT GetFeaturesToAddAndRemoveForVisualization(KVOListValKVOBaseUnknown_var* visible,
                                                           KVOListValKVOBaseUnknown_var& toAdd,
                                                           KVOListValKVOBaseUnknown_var& toRemove,
                                                           const KVOListValKVOBaseUnknown_var& all,
                                                           const KVOBaseUnknown_var& step, int flag);

  // Rules on vis-property owners and representations.
  // The element that owns the object's vis properties: 0 with it, E_FAIL for a null object.
  static HRESULT GetImpactForVisProperties(const KVOBaseUnknown_var& object, KVOBaseUnknown_var& impacted);
  // A preview value of a 3D geometrical element, held by its temporary owner until reset; the element's
  // model events are told. E_FAIL, with nothing sent, for anything else.
  static HRESULT SetTemporaryVisProperties(const KVOBaseUnknown_var& element, KVOVisPropertiesValues& values,
                                           KVOVisPropertyType type, int geomType);
  static HRESULT ResetAllTemporaryVisProperties(const KVOBaseUnknown_var& element);
  // The rep the current window shows for the object (held by its visualisation), or E_FAIL with null.
  static HRESULT GetGeometricalRep(const KVOBaseUnknown_var& object, KVORep*& rep);
  // 0 when the element has dress-up interfaces (their identifiers go to the list when one is given), 1
  // when it has none, E_FAIL for a null element.
  static HRESULT GetDressUpInterfaces(KVOBaseUnknown* object, KVORawCollPV* identifiers);
  static void WakeUpOnModifyShowAttribute(KVOBaseUnknown* object, MWoxModifyShowMode mode);

 private:
  // "FM_COLOR_ACTIVATED" (read once) or colours on nodes (asked each time).
  static bool IsFunctionalColorMode();
  // Appends the sets met from object upwards; true when stop was met before the part.
  static bool CollectSetChain(KVOBaseUnknown* object, KVOListValKVOBaseUnknown_var& chain,
                              KVOBaseUnknown* stop);
  // Keeps the elements of list that reference holds, in reference's order.
  static void KeepCommonInOrder(KVOListValKVOBaseUnknown_var& list,
                                const KVOListValKVOBaseUnknown_var& reference);
};
