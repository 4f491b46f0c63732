#pragma once
// The feature modeler's operations on a part: creation under a father, the current feature, activity,
// inputs, boolean operands, parameters. Each reports its changes as they happen (KVOMfNotify).
#include <string>

#include "KVOTypes.h"

class KVOSpecFeature;
class KVOSpecContainer;
class KVOGeoContainer;

class KVOMfModel {
 public:
  // A new part of that name as a root of the container, with its main body "PartBody", its external
  // references and its second reserved set (both private sets); null with error set when refused.
  static KVOSpecFeature* CreatePart(KVOSpecContainer* container, const char* name,
                                    std::string* error = nullptr);
  // The part of a feature (the MechanicalPart above it, or the part of its container).
  static KVOSpecFeature* FindPart(KVOSpecFeature* feature);
  static KVOSpecFeature* PartOfContainer(KVOSpecContainer* container);
  static KVOGeoContainer* GeometryOf(KVOSpecFeature* feature);

  // A new feature appended (position 0) or inserted under father; null with error set when the type
  // is unknown or the father refuses it.
  static KVOSpecFeature* CreateFeature(KVOSpecFeature* father, const char* lateType, const char* alias,
                                       std::string* error = nullptr, int position = 0);
  // A feature a creation command makes: reported under construction before it enters its father. The
  // command then sets it up and updates it; its first computation is its creation's end.
  static KVOSpecFeature* CreateUnderConstruction(KVOSpecFeature* father, const char* lateType,
                                                 const char* alias, std::string* error = nullptr);

  static KVOSpecFeature* GetCurrentFeature(KVOSpecFeature* part);
  // E_INVALIDARG for a feature outside the part; the same feature again changes nothing.
  static HRESULT SetCurrentFeature(KVOSpecFeature* part, KVOSpecFeature* feature);

  // Activity of features; the part, containers, bodies and sets cannot be deactivated (E_FAIL).
  static HRESULT SetActivity(KVOSpecFeature* feature, bool active);
  static HRESULT SetMainInput(KVOSpecFeature* feature, KVOSpecFeature* input);
  // Puts the body under the boolean operation as its operand.
  static HRESULT SetOperatedBody(KVOSpecFeature* operation, KVOSpecFeature* body);
  static HRESULT SetParameterValue(KVOSpecFeature* parameter, double value);
  static HRESULT SetParameterDisplay(KVOSpecFeature* parameter, bool displayed);
  static HRESULT ChangeVisuStatus(KVOSpecFeature* feature, int status);
  // The text of the feature's attribute "Polarity" (PrtRemove for what removes material), else empty.
  static std::string GetPolarity(const KVOSpecFeature* feature);

  // Kept as the feature leaves the model: a current feature inside it moves before it.
  static void BeforeRemove(KVOSpecFeature* feature);

  // Classification used by the services.
  static bool IsBody(KVOSpecFeature* f);           // solid or hybrid body
  static bool IsSet(KVOSpecFeature* f);            // geometrical set, ordered or not
  static bool IsOrdered(KVOSpecFeature* f);        // ordered body or ordered geometrical set
  static bool IsContainerLike(KVOSpecFeature* f);  // part, body or set

 private:
  static KVOSpecFeature* Create(KVOSpecFeature* father, const char* lateType, const char* alias,
                                std::string* error, int position, bool underConstruction);
};
