#pragma once
// A container of features ("KVOPrtCont", "KVOMFBRP", ...): it gives each feature its persistent
// number, keeps one reference on each, and knows its roots. Its meta-description is its late type.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "KVOIContainer.h"
#include "KVOILinkableObject.h"

class KVOSpecFeature;
class KVOSpecModelObserver;
class KVOMetaClass;

class KVOSpecContainer : public KVOIContainer, public KVOILinkableObject {
  KVO_OWN_INTERFACES(KVOSpecContainer, KVOBaseUnknown, KVOIContainer, KVOILinkableObject)
 public:
  // The observer hears of the changes of the features; not owned, like the document that gives it.
  KVOSpecContainer(const char* name, KVOMetaClass* type, KVODocument* document,
                   KVOSpecModelObserver* observer);
  ~KVOSpecContainer() override;

  KVOMetaClass* GetMetaObject() const override { return _type; }

  // The highest persistent number: a document file holds none greater, so none is ever given.
  static constexpr unsigned kMaxId = 0x7fffffff;

  // A new feature of a catalog type, without father, with the container's reference only; null with
  // error set for an unknown type or when the numbers after the highest one held are all used. Its
  // creation is reported.
  KVOSpecFeature* CreateFeature(const char* lateType, const char* alias, std::string* error = nullptr);
  // For the reader: a feature with a given number, nothing reported. Null when the number is taken or
  // is no persistent number (0, or above kMaxId).
  KVOSpecFeature* CreateFeatureWithId(KVOMetaClass* type, unsigned id);

  KVOSpecFeature* Find(unsigned id) const;
  size_t Count() const { return _features.size(); }
  // By increasing persistent number.
  std::vector<KVOSpecFeature*> AllFeatures() const;
  // The features under its roots in model order: each before its children, a root's after it.
  std::vector<KVOSpecFeature*> FeaturesInModelOrder() const;

  void AddRoot(KVOSpecFeature* feature);
  void RemoveRoot(KVOSpecFeature* feature);
  const std::vector<KVOSpecFeature*>& GetRoots() const { return _roots; }

  // Drops the feature (it has left the model).
  void Forget(KVOSpecFeature* feature);
  // Takes back, under its own number, a feature it dropped that is in no container: the undo of a
  // deletion, since numbers are never given twice. Nothing reported. False when the number is held.
  bool Readmit(KVOSpecFeature* feature);

  // Features of a container that lends its properties to extensions (the B-Rep container) answer no
  // property interface of their own: an extension of their type gives it.
  void LendPropertiesToExtensions() { _lendsProperties = true; }
  bool LendsPropertiesToExtensions() const { return _lendsProperties; }

  // While set, changes are not reported (a document being read is not being changed).
  bool IsQuiet() const { return _quiet > 0; }
  void BeginQuiet() { ++_quiet; }
  void EndQuiet() { --_quiet; }
  // A stamp that grows with each update run, shared by the features of the container.
  unsigned NextStamp() { return ++_stamp; }
  unsigned CurrentStamp() const { return _stamp; }
  void SetStamp(unsigned stamp) { _stamp = stamp; }
  // Builds the result of a feature marked to restore (KVOSpecFeature::SetResultToRestore), and those of
  // its inputs it stands on; the feature modeler gives it, since results are its own.
  using ResultRestorer = std::function<void(KVOSpecFeature* feature)>;
  void SetResultRestorer(ResultRestorer restorer) { _restorer = std::move(restorer); }
  void RestoreResult(KVOSpecFeature* feature) const {
    if (_restorer) _restorer(feature);
  }

  // The features that were given an attribute named "family:...", by number: a search for the few
  // features that hold such attributes reads these rather than every feature. A feature stays listed
  // while it lives; one that went is no longer found by its number. Null when none was.
  void NoteAttribute(unsigned feature, std::string_view name);
  const std::unordered_set<unsigned>* FeaturesWithAttributes(const std::string& family) const;

  // Containers that stand in this one, listed after its features among its members; not held, since
  // the document that puts them there owns them all.
  void SetMemberContainers(std::vector<KVOBaseUnknown*> containers) {
    _memberContainers = std::move(containers);
  }

  // KVOIContainer, KVOILinkableObject
  HRESULT ListMembersHere(const char* interfaceName, KVOListValKVOBaseUnknown_var& members) override;
  KVOListPtrKVOBaseUnknown* ListMembers(const char* interfaceName) override;
  KVOString GetContainerName() const override { return _name; }
  KVODocument* GetDocument() override { return _document; }
  // Null once the document is gone.
  KVOSpecModelObserver* GetObserver() const { return _observer; }
  void DetachDocument() {
    _document = nullptr;
    _observer = nullptr;
  }
  // The feature catalogs read for the container as containers of their types, by file name, kept while
  // it lives (KVOICatalogManager).
  std::vector<std::pair<std::string, KVOClassHandle<KVOSpecContainer>>>& ReadCatalogs() {
    return _readCatalogs;
  }
  // A catalog read as a container holds one feature a type, which stands for that type.
  bool IsCatalog() const { return _catalog; }
  void MarkCatalog() { _catalog = true; }

 private:
  std::string _name;
  KVOMetaClass* _type;
  KVODocument* _document;  // not owned; it owns the container
  KVOSpecModelObserver* _observer;
  std::unordered_map<unsigned, KVOClassHandle<KVOSpecFeature>> _features;
  std::vector<KVOSpecFeature*> _roots;
  unsigned _nextId = 1;
  unsigned _stamp = 0;
  int _quiet = 0;
  bool _lendsProperties = false;
  bool _catalog = false;
  ResultRestorer _restorer;
  std::vector<KVOBaseUnknown*> _memberContainers;
  std::vector<std::pair<std::string, KVOClassHandle<KVOSpecContainer>>> _readCatalogs;
  std::unordered_map<std::string, std::unordered_set<unsigned>> _attributeFamilies;
};
