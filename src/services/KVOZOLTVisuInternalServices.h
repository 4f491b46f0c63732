#pragma once
// The visualisation rules the display subsystems share, so that notifiers, model events, extensions,
// graphic properties and representation letters decide alike: internal tools, the chain of bodies and
// boolean operations, the body shown for a boolean operation, the element hidden in place of another,
// shapes under construction, what a body may show under the display settings and what a change of the
// visualised step adds and removes; and who owns vis properties, what their change impacts, and the
// representations of an element in every view.
#include "KVOGofVisPropOwner.h"
#include "KVOHandle.h"
#include "KVOIBRepAccess.h"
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
  // Who owns the face and global vis properties of a B-Rep cell: S_OK with the record filled; 1, the
  // record untouched, when no feature owns them and keepFeature is 0; E_FAIL, also for a platform error
  // of the cell's queries (flushed).
  static HRESULT GetFeatureForVisProperties(const KVOIBRepAccess_var& access, KVOGofVisPropOwner& owner,
                                            int unused, int keepFeature);
  // The feature whose display a change of the object's vis properties impacts: the body shown for a
  // solid, the face owner of a B-Rep cell. E_FAIL with null when there is none.
  static HRESULT GetImpactForVisProperties(const KVOBaseUnknown_var& object, KVOBaseUnknown_var& impacted);
  // A preview value of a 3D geometrical element, held by its temporary owner until reset; the element's
  // model events are told. The owner's failure when it refuses the value; E_FAIL, with nothing sent, for
  // anything but a 3D geometrical element.
  static HRESULT SetTemporaryVisProperties(const KVOBaseUnknown_var& element, KVOVisPropertiesValues& values,
                                           KVOVisPropertyType type, int geomType);
  static HRESULT ResetAllTemporaryVisProperties(const KVOBaseUnknown_var& element);
  // The letter behind the object's visualisation in the current window puts the object's own vis
  // properties on its rep (keepLayer as the letter takes it). E_FAIL without such a letter.
  static HRESULT ApplyGlobalPropertiesToRep(const KVOBaseUnknown_var& object, int keepLayer);
  // The rep the current window shows for the object (held by its visualisation), or E_FAIL with null; a
  // solid of a body also takes the body's graphic attributes, the two lists going to the body letter.
  static HRESULT GetRepForSimulation(const KVOBaseUnknown_var& object, KVORep*& rep,
                                     KVOListValKVOBaseUnknown_var* list,
                                     KVOListValKVOBaseUnknown_var** outList);
  static HRESULT GetGeometricalRep(const KVOBaseUnknown_var& object, KVORep*& rep);
  // S_OK when the element uses dress-up visualisation interfaces: their identifiers are appended to the
  // list when one is given. They point into the part's table: use them at once, never keep or free
  // them. 1 when it uses none, E_FAIL when it cannot tell.
  static HRESULT GetDressUpInterfaces(KVOBaseUnknown* object, KVORawCollPV* identifiers);
  // Moves the element's dress-up representations from under the old father to under the new one; the
  // visualisation mode is 2 while they are sent. 1 when it uses none.
  static HRESULT ManageMultiVisuRepresentation(const KVOBaseUnknown_var& element,
                                               const KVOBaseUnknown_var& newFather,
                                               const KVOBaseUnknown_var& oldFather);
  // Every window's rep of the object is to be rebuilt.
  static void SetRepNotUpToDateInAllViews(KVOBaseUnknown* object);
  // A show or no-show change of the object: the part's show state is woken up through its container,
  // and the modeler's listeners are warned.
  static void WakeUpOnModifyShowAttribute(KVOBaseUnknown* object, MWoxModifyShowMode mode);

 private:
  // "FM_COLOR_ACTIVATED" (read once) or colours on nodes (asked each time).
  static bool IsFunctionalColorMode();
  // Appends the sets met from object upwards; true when stop was met before the part.
  static bool CollectSetChain(KVOBaseUnknown* object, KVOListValKVOBaseUnknown_var& chain,
                              KVOBaseUnknown* stop);
  // The solid a feature's result goes into: the boolean operation using it, or the solid set above it.
  static KVOBaseUnknown_var GetOwningSolid(const KVOBaseUnknown_var& feature);
  // Whether one solid takes in the results of both features.
  static bool ShareOwningSolid(const KVOBaseUnknown_var& first, const KVOBaseUnknown_var& second);
  // Keeps the elements of list that reference holds, in reference's order.
  static void KeepCommonInOrder(KVOListValKVOBaseUnknown_var& list,
                                const KVOListValKVOBaseUnknown_var& reference);
};
