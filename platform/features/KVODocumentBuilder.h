#pragma once
// Builds a document straight from the events of a parse of its text, so that no tree of the text is
// ever made: each feature is made once its object ends, the links of a container once it ends. The
// checks are those KVODocumentReader describes, and a bad text gives the problem a check of the whole
// text would name first, whatever the order of the members in it: a problem of the JSON itself (its
// grammar or KVODocumentSyntaxCheck) before any other, then the document's format, version and kind,
// its containers by name (the limit on features counted in that order), and its stamp. Texts of
// problems are made only when there is one.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "CORBAAny.h"
#include "KVODocumentSyntaxCheck.h"
#include "KVOHandle.h"
#include "KVONameSet.h"
#include "KVOSpecAttribute.h"

class KVODocument;
class KVOSpecContainer;
class KVOSpecFeature;

class KVODocumentBuilder : public nlohmann::json_sax<nlohmann::json> {
 public:
  // Whether a container of the document is read now; one left unread is checked as JSON only, and is
  // read when asked for (BuildContainer).
  using ReadNow = std::function<bool(KVODocument* document, const std::string& container)>;
  // The document the text describes, before the results of its features are restored; null with the
  // problem named in error when the text is not one. Without readNow every container is read.
  static KVOClassHandle<KVODocument> Build(const std::string& text, std::string& error, ReadNow readNow = {});
  // Reads the container of that name from the text of the document into it, under the same checks;
  // false with the problem named in error, the container then left with what was read of it.
  static bool BuildContainer(KVODocument* document, const std::string& text, const std::string& container,
                             std::string& error);

  // The events of the parse.
  bool null() override;
  bool boolean(bool value) override;
  bool number_integer(number_integer_t value) override;
  bool number_unsigned(number_unsigned_t value) override;
  bool number_float(number_float_t value, const string_t& text) override;
  bool string(string_t& value) override;
  bool binary(binary_t& value) override;
  bool start_object(std::size_t elements) override;
  bool key(string_t& name) override;
  bool end_object() override;
  bool start_array(std::size_t elements) override;
  bool end_array() override;
  bool parse_error(std::size_t position, const std::string& token,
                   const nlohmann::detail::exception& problem) override;

 private:
  // A scalar as the text gave it, or the kind of value that stood in its place.
  struct Value {
    enum Kind : unsigned char {
      kAbsent,
      kNull,
      kBoolean,
      kNegative,
      kUnsigned,
      kReal,
      kText,
      kList,
      kObject
    };
    Kind kind = kAbsent;
    bool boolean = false;
    long long negative = 0;
    unsigned long long whole = 0;
    double real = 0;
    std::string text = {};
  };
  // A list of names, identifiers or whole numbers: what stood in its place, and the problem of its
  // first bad element (a text of its own) once there is one.
  struct List {
    Value::Kind kind = Value::kAbsent;
    const char* problem = nullptr;
  };
  // The object or list the events are in, innermost last. Skipped is anything the document does not
  // read, or no longer needs to.
  enum class Frame {
    kRoot,
    kContainers,
    kContainer,
    kFeatures,
    kFeature,
    kProperties,
    kProperty,
    kChildren,
    kAttributes,
    kAttribute,
    kReferences,
    kIntegers,
    kReals,
    kRoots,
    kHeader,
    kSkipped
  };
  // The member of an object whose value comes next.
  enum class Member {
    kOther,
    kFormat,
    kVersion,
    kKind,
    kStamp,
    kContainers,
    kLayout,
    kHeader,
    kFeatures,
    kRoots,
    kId,
    kType,
    kAlias,
    kChildren,
    kActive,
    kShow,
    kUpToDate,
    kFeatureStamp,
    kError,
    kProperties,
    kAttributes,
    kName,
    kAttributeKind,
    kQuality,
    kElement,
    kValue,
    kReferences,
    kIntegers,
    kReals,
    kPropertyName,
    kPropertyValue,
    kPropertyText
  };
  // What a container's text held: the problem of the container itself, which comes before any of its
  // features, the number of its features and the first problem met in them. Problems name the
  // container.
  struct Outcome {
    std::string name;
    bool known = false;
    std::string before;
    size_t features = 0;
    std::string problem;
  };
  // A problem that ends the reading of what is being read.
  struct Refusal {
    std::string what;
  };
  struct QuietEnd {
    void operator()(KVOSpecContainer* container) const;
  };

  // Into the document a first pass made from the header, or into one made from the header it meets.
  KVODocumentBuilder(KVOClassHandle<KVODocument> document, ReadNow readNow);
  // The document once the parse went through; throws Refusal.
  KVOClassHandle<KVODocument> Finish(const std::string& text);
  void CheckHeader();
  void Syntax(bool ok);

  static const char* IdProblem(const Value& value);
  static const char* IntProblem(const Value& value, int& out);
  static bool NumberOf(const Value& value, double& out);
  // False when a stamp is given that is not one; stamp is 0 when none is given.
  static bool IsStamp(const Value& value, unsigned& stamp);
  Member MemberOf(Frame frame, std::string_view name);

  // A value begins where the events are: an object or a list opens into *opened (left skipped when
  // nothing reads it), or a scalar (opened null) is placed.
  void Open(Value::Kind kind);
  void Place(Value&& value, Frame* opened);
  void Close();
  void PlaceMember(Value&& value, Frame* opened);
  // Where the value of a member is kept: a scalar's, or a list's, whose elements go to elements.
  Value* ScalarOf(Member member);
  List* ListOf(Member member, Frame& elements);
  void AddId(const Value& value, List& list, std::vector<unsigned>& ids);

  // The header is kept as a tree of its values, bounded, and read once the document is made.
  static nlohmann::json TreeOf(Value&& value);
  void BeginHeader(Value&& value, Frame* opened);
  void KeepInHeader(Value&& value, Frame* opened);

  void BeginContainers(Value::Kind kind, Frame* opened);
  void BeginContainer(Value::Kind kind, Frame* opened);
  void BeginFeatures(Value::Kind kind, Frame* opened);
  void EndContainer();
  void LinkContainer();
  KVOSpecFeature* Made(unsigned id) const;
  void CheckCycles();
  void EndContainers();
  // Whether what the container of that name holds can still decide the outcome; *before counts the
  // features of the containers before it by name.
  bool Decides(const std::string& name, size_t* before) const;
  std::string Where() const;

  void BeginFeature();
  void PlaceFeature(Value::Kind kind, Frame* opened);
  void EndFeature();
  void BuildFeature();
  std::string At(unsigned id) const;
  bool Flag(const Value& value, bool otherwise, const char* name, unsigned id) const;
  bool State(const Value& value, const char* name, unsigned id, int& state) const;

  void BeginProperty();
  void EndProperty();

  void BeginAttribute();
  void EndAttribute();
  void CheckAttribute(KVOSpecAttribute& attribute);

  ReadNow _readNow;
  KVODocumentSyntaxCheck _syntax;
  std::string _syntaxProblem;
  std::vector<Frame> _frames;
  Member _member = Member::kOther;
  size_t _nextMember[5] = {};  // per kind of object, where the search for the next member starts
  KVOClassHandle<KVODocument> _document;
  std::string _problem;  // the document's, once its outcome is known
  Value _format, _version, _kind, _stamp, _layout;
  bool _containers = false;
  Value::Kind _containersKind = Value::kAbsent;
  bool _deferred = false;     // the containers came before the header
  bool _readsHeader = false;  // the document is made here, not read into (BuildContainer)
  bool _hasHeader = false;
  bool _headerTooLarge = false;
  nlohmann::json _header;
  std::vector<nlohmann::json*> _headerOpen;  // the header's objects and lists open, innermost last
  std::string _headerKey;
  size_t _headerValues = 0;

  // The containers met, in the order of the text, and the one being read.
  std::vector<Outcome> _outcomes;
  std::string _containerName;
  KVOSpecContainer* _container = nullptr;
  std::unique_ptr<KVOSpecContainer, QuietEnd> _quiet;
  bool _building = false;  // its features are still made and checked
  bool _sawFeatures = false;
  size_t _before = 0;
  std::vector<KVOSpecFeature*> _made;
  std::vector<unsigned> _childIds;
  std::vector<std::pair<KVOSpecFeature*, size_t>> _fathers;    // and where their children end
  std::vector<std::pair<KVOSpecFeature*, size_t>> _referring;  // and the attribute that refers
  List _rootList;
  std::vector<unsigned> _roots;

  // The feature being read.
  Value _id, _type, _alias, _active, _show, _error, _featureStamp, _upToDate;
  List _propertyList, _childList, _attributeList;
  std::vector<std::string> _properties;
  std::map<std::string, CORBAAny> _propertyValues;
  std::string _propertyProblem;  // the first, which ends the reading of the list
  std::vector<KVOSpecAttribute> _attributes;
  KVONameSet _attributeNames;
  // The first attribute that fails; its text lacks the feature, which the text may give later.
  bool _attributeFailed = false;
  std::string _attributeProblem;

  // The property being read as an object: a name with a number or a text.
  Value _propertyName, _propertyValue, _propertyText;
  unsigned _propertyMembers = 0;

  // The attribute being read.
  Value _name, _attributeKind, _quality, _element, _value;
  List _referenceList, _integerList, _realList;
  std::vector<unsigned> _references;
  std::vector<int> _integers;
  std::vector<double> _reals;
};
