#pragma once
// A feature of the specification model. Its meta-description is its late type, so the bindings made
// for that type (and its bases) through the interface dictionary answer its interfaces. It lives in
// one container, which keeps it alive; its father and children are features of the same container.
// Attributes that designate features hold persistent numbers, resolved through the container.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "KVOIAlias.h"
#include "KVOIDescendants.h"
#include "KVOILinkableObject.h"
#include "KVOINewDescendants.h"
#include "KVOIProperty.h"
#include "KVOISpecAttrAccess.h"
#include "KVOISpecEvents.h"
#include "KVOISpecObject.h"
#include "KVOISpecVersion.h"
#include "KVOISpecVisible.h"
#include "KVOIStructureAnalyse.h"
#include "KVOKind.h"
#include "KVOSpecAttribute.h"
#include "KVOStructureStamp.h"
#include "LifeCycleObject.h"

class KVOSpecContainer;
class KVOSpecModelObserver;
class KVOError;

class KVOSpecFeature : public KVOISpecObject,
                       public KVOISpecAttrAccess,
                       public KVOIDescendants,
                       public KVOINewDescendants,
                       public KVOILinkableObject,
                       public KVOIAlias,
                       public KVOIProperty,
                       public KVOISpecVisible,
                       public KVOIStructureAnalyse,
                       public KVOISpecEvents,
                       public KVOISpecVersion,
                       public LifeCycleObject {
  // Answers its interfaces but the property interface where its container lends that to extensions.
 protected:
  void* QueryOwnInterface(const IID& iid) override;

 public:
  // Made by its container (KVOSpecContainer::CreateFeature).
  KVOSpecFeature(KVOMetaClass* type, unsigned id, KVOSpecContainer* container);
  ~KVOSpecFeature() override;

  KVOMetaClass* GetMetaObject() const override { return _type; }
  // Null once it left its container.
  int IsNull() override { return _container ? 0 : 1; }
  static KVOSpecFeature* From(KVOBaseUnknown* object) { return KVOImplAs<KVOSpecFeature>(object, 0); }
  // Whether the object is a feature of that late type or of one that derives from it.
  static bool IsFeatureOfType(KVOBaseUnknown* object, const KVOKind& lateType) {
    KVOSpecFeature* f = From(object);
    return f && f->IsSubTypeOf(lateType);
  }

  // KVOISpecObject
  KVOISpecObject* GetFather() override;
  KVOIContainer* GetFeatContainer() override;
  int IsSubTypeOf(const char* lateType) override;
  // The same test without a name look-up once the kind is known ("Pad"_kind).
  int IsSubTypeOf(const KVOKind& lateType) const { return _type->IsAKindOf(lateType) ? 1 : 0; }
  const char* GetType() override { return _type->GetName(); }
  HRESULT AddAttribute(const char* name, int kind) override;
  HRESULT RemoveComponent(KVOISpecObject* child, int mode) override;
  HRESULT ListObjectsOfClass(const char* className, KVOListValKVOBaseUnknown_var& objects) override;
  HRESULT ListPointingAttributes(const char* typeName, KVOListValKVOBaseUnknown_var& keys) override;
  int IsUpToDate(KVOIDomain* = nullptr) override { return _upToDate ? 1 : 0; }
  void Update(KVOIDomain* = nullptr) override;
  unsigned GetUpdateStamp() override { return _stamp; }
  KVOISpecObject* GetTypeObject() override;
  KVOBaseUnknown* GetOwner() override;

  // KVOISpecAttrAccess
  KVOISpecAttrKey* GetAttrKey(const char* name) override;
  int IsKnown(KVOISpecAttrKey* key) override;
  int TestAttributeValue(KVOISpecAttrKey* key) override;
  int GetInteger(KVOISpecAttrKey* key) override;
  HRESULT SetInteger(KVOISpecAttrKey* key, int value) override;
  double GetDouble(KVOISpecAttrKey* key) override;
  HRESULT SetDouble(KVOISpecAttrKey* key, double value) override;
  KVOUnicodeString GetString(KVOISpecAttrKey* key) override;
  HRESULT SetString(KVOISpecAttrKey* key, const KVOUnicodeString& value) override;
  int GetListSize(KVOISpecAttrKey* key) override;
  int GetListInteger(KVOISpecAttrKey* key, int index) override;
  HRESULT AppendListInteger(KVOISpecAttrKey* key, int value) override;
  KVOISpecObject* GetSpecObject(KVOISpecAttrKey* key, int index) override;
  HRESULT SetSpecObject(KVOISpecAttrKey* key, KVOISpecObject* value) override;
  HRESULT AppendSpecObject(KVOISpecAttrKey* key, KVOISpecObject* value) override;
  HRESULT ListPointingObjects(KVOListValKVOBaseUnknown_var& objects, const char* attributeName) override;
  HRESULT ListAttrKeys(KVOListValKVOBaseUnknown_var& keys) override;
  HRESULT RemoveListValue(KVOISpecAttrKey* key, int index) override;
  KVOISpecAttrKey* CreateAttribute(const char* name, int kind, int elementCode, int quality) override;
  HRESULT ResetAttribute(KVOISpecAttrKey* key) override;
  double GetListDouble(KVOISpecAttrKey* key, int index) override;
  HRESULT SetListDouble(KVOISpecAttrKey* key, double value, int index) override;

  // KVOIDescendants
  HRESULT Append(KVOISpecObject* child) override { return AddChild(child, 0); }
  // Position 1 puts the child first; 0 or beyond the end appends it.
  HRESULT AddChild(KVOISpecObject* child, int position) override;
  HRESULT RemoveChild(KVOISpecObject* child) override;
  void GetDirectChildren(const char* typeName, KVOListValKVOISpecObject_var& children) override;
  void GetAllChildren(const char* typeName, KVOListValKVOISpecObject_var& descendants) override;
  int GetPosition(KVOISpecObject* child) override;
  HRESULT SetPosition(KVOISpecObject* child, int position) override;

  // KVOINewDescendants
  HRESULT GetListedDescendants(const char* listName, const char* typeName,
                               KVOListValKVOISpecObject_var& descendants) override;

  // KVOILinkableObject, KVOIAlias, KVOIProperty
  KVODocument* GetDocument() override;
  KVOUnicodeString GetAlias() override { return _alias; }
  void SetAlias(const KVOUnicodeString& alias) override;
  int HasProperty(const char* name) override;
  HRESULT SetProperty(const char* name) override;
  HRESULT RemoveProperty(const char* name) override;
  HRESULT define_property(const char* name, const CORBAAny& value) override;
  HRESULT get_property_value(const char* name, CORBAAny& value) override;
  int is_property_defined(const char* name) override { return HasProperty(name); }
  HRESULT delete_property(const char* name) override { return RemoveProperty(name); }

  // KVOISpecVisible
  HRESULT GetShow(void* reserved, CATLONG32& state) override;
  KVOISpecObject* GetFirstVisibleFeature(int mode) override;
  HRESULT SetShow(CATLONG32 state) override;

  // KVOIStructureAnalyse, KVOISpecEvents, LifeCycleObject
  HRESULT ListObjects(const char* typeName, KVOListValKVOBaseUnknown_var& objects) override;
  HRESULT ListInputs(const char* typeName, KVOListValKVOBaseUnknown_var& inputs) override;
  const char* GetDeleteEvent() override { return "KVOSpecDeleteEvent"; }

  // KVOISpecVersion
  int IsCurrentVersion() override { return HasProperty("OldVersion") ? 0 : 1; }
  HRESULT Upgrade(const char* version, int all) override;
  void remove(int mode) override;

  // The model seen from the platform's own code.
  unsigned GetId() const { return _id; }
  // How the modeler's messages name the feature: its alias, or its type and number when it has none.
  std::string GetMessageName() const {
    return _alias.str().empty() ? std::string(_type->GetName()) + "#" + std::to_string(_id) : _alias.str();
  }
  KVOSpecContainer* GetContainer() const { return _container; }
  KVOSpecFeature* GetFatherFeature() const { return _father; }
  const std::vector<KVOSpecFeature*>& GetChildren() const { return _children; }
  bool IsAncestorOf(const KVOSpecFeature* other) const;
  // Whether the object answers the interface of that name, or is a kind of that class or late type;
  // a null or empty name matches everything.
  static bool Matches(KVOBaseUnknown* object, const char* typeName);

  // Attributes by name; the setters make the attribute when it is missing and refuse another kind.
  const std::vector<KVOSpecAttribute>& GetAttributes() const { return _attributes; }
  KVOSpecAttribute* FindAttribute(std::string_view name);
  const KVOSpecAttribute* FindAttribute(std::string_view name) const;
  HRESULT DeclareAttribute(const std::string& name, int kind, int elementKind = 0, int quality = 2);
  HRESULT SetIntegerAttr(const std::string& name, int value);
  HRESULT SetDoubleAttr(const std::string& name, double value);
  HRESULT SetStringAttr(const std::string& name, const std::string& value);
  int GetIntegerAttr(const std::string& name, int otherwise = 0) const;
  double GetDoubleAttr(const std::string& name, double otherwise = 0.0) const;
  // A component attribute (one feature) or a list of components; null clears a component attribute.
  HRESULT SetFeatureAttr(const std::string& name, KVOSpecFeature* value, int quality = 2);
  HRESULT AppendFeatureAttr(const std::string& name, KVOSpecFeature* value, int quality = 2);
  KVOSpecFeature* GetFeatureAttr(const std::string& name, int index = 1) const;
  std::vector<KVOSpecFeature*> GetFeatureListAttr(const std::string& name) const;
  // Makes every reference this feature holds to from (component and list attributes alike) designate
  // to instead, in place, and marks the feature out of date when one changed; the number replaced. 0
  // for a null feature, from itself, or a to of another container.
  int ReplaceReferences(KVOSpecFeature* from, KVOSpecFeature* to);
  const std::vector<KVOSpecFeature*>& GetPointingFeatures() const { return _pointedBy; }
  const std::vector<std::string>& GetProperties() const { return _properties; }
  // The values of the properties that hold one, by name.
  const std::map<std::string, CORBAAny>& GetPropertyValues() const { return _propertyValues; }

  // State kept for the feature modeler.
  bool IsActive() const { return _active; }
  void SetActiveFlag(bool active) {
    _active = active;
    KVOStructureStamp::Advance();
  }
  CATLONG32 GetShowState() const { return _show; }
  void SetShowFlag(CATLONG32 state) {
    _show = state;
    KVOStructureStamp::Advance();
  }
  void SetUpToDate(bool upToDate, unsigned stamp) {
    _upToDate = upToDate;
    if (upToDate) _stamp = stamp;
  }
  void SetUpdateStampValue(unsigned stamp) { _stamp = stamp; }
  // Marks the feature, the features that depend on it and its fathers as needing an update.
  void MarkOutOfDate();
  int GetErrorStatus() const { return _errorStatus; }
  void SetErrorStatusFlag(int status) { _errorStatus = status; }
  // The error of the last update, kept with one reference; null when it succeeded.
  KVOError* GetUpdateErrorObject() const { return _updateError.get(); }
  void SetUpdateErrorObject(KVOError* error);
  // A result left to be restored (after a read) is built here, when first asked for. A result of
  // several geometries (separate solids) gives its first here and the others in GetFurtherResults.
  KVOBaseUnknown* GetResult() const;
  const std::vector<KVOBaseUnknown_var>& GetFurtherResults() const;
  void SetResult(KVOBaseUnknown* result) {
    _resultToRestore = false;
    _result = result;
    _furtherResults.clear();
  }
  // Every geometry of the result, the first one first; none clears it.
  void SetResults(const std::vector<KVOBaseUnknown_var>& results);
  // A feature read up to date has its result built only once something asks for it
  // (KVOSpecContainer::SetResultRestorer), so that reading a part costs no more than its text.
  void SetResultToRestore() { _resultToRestore = true; }
  bool IsResultToRestore() const { return _resultToRestore; }

  // What computing the feature does, as a test or a script asks: succeed; fail with a diagnosis and the
  // sick features; meet a cycle through the features given; throw another error with the text; or take
  // long, asking the geometry's interrupt function the number of polls given, then succeed; or run out of
  // memory (std::bad_alloc, no error of the platform's).
  struct UpdateBehaviour {
    enum class Outcome { Success, Failure, Cycle, OtherError, Long, OutOfMemory };
    UpdateBehaviour(Outcome outcome = Outcome::Success, std::string text = {},
                    std::vector<unsigned> features = {}, int polls = 0)
        : outcome(outcome), text(std::move(text)), features(std::move(features)), polls(polls) {}
    Outcome outcome;
    std::string text;
    std::vector<unsigned> features;  // persistent numbers; those gone are left out
    int polls;
  };
  UpdateBehaviour& GetUpdateBehaviour() { return _behaviour; }

  // The container and the reader call these.
  void Detach();
  void Reattach(KVOSpecContainer* container) {
    _container = container;
    KVOStructureStamp::Advance();
  }
  void AttachChildUnchecked(KVOSpecFeature* child);
  void LinkReference(KVOSpecFeature* target);
  void UnlinkReference(KVOSpecFeature* target);
  void SetPropertiesList(std::vector<std::string> properties) { _properties = std::move(properties); }
  void SetPropertyValues(std::map<std::string, CORBAAny> values) { _propertyValues = std::move(values); }
  void SetAliasQuiet(KVOUnicodeString alias) { _alias = std::move(alias); }
  KVOSpecAttribute& AddAttributeUnchecked(KVOSpecAttribute attribute);
  void ReserveAttributes(size_t count) {
    _attributes.reserve(count);
    _attributeHashes.reserve(count);
  }

 private:
  KVOSpecFeature* Resolve(unsigned id) const;
  KVOSpecAttribute* AttributeOfKey(KVOISpecAttrKey* key);
  KVOSpecFeature* SameModel(KVOISpecObject* object) const;
  // The same, as if the links of the features gone had already been undone.
  void MarkOutOfDate(const std::unordered_set<const KVOSpecFeature*>* gone);
  // Null for a feature that has left its container.
  KVOSpecModelObserver* Observer() const;

  KVOMetaClass* _type;
  unsigned _id;
  KVOSpecContainer* _container;  // not owned; null once the container is gone
  KVOSpecFeature* _father = nullptr;
  std::vector<KVOSpecFeature*> _children;
  std::vector<KVOSpecFeature*> _pointedBy;  // one entry per reference held by another feature
  KVOUnicodeString _alias;
  std::vector<std::string> _properties;
  std::map<std::string, CORBAAny> _propertyValues;  // only those defined with a value
  std::vector<KVOSpecAttribute> _attributes;
  // The hash of each attribute's name, in the same order: a search reads these rather than every
  // attribute.
  std::vector<std::uint32_t> _attributeHashes;
  bool _active = true;
  CATLONG32 _show = 0;
  bool _upToDate = false;
  unsigned _stamp = 0;
  int _errorStatus = 0;
  KVOClassHandle<KVOError> _updateError;
  KVOBaseUnknown_var _result;
  std::vector<KVOBaseUnknown_var> _furtherResults;
  mutable bool _resultToRestore = false;
  UpdateBehaviour _behaviour;
};
