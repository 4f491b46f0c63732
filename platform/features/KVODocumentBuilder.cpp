/*
 * Builds a document straight from the events of the JSON parser, without making a tree of the
 * text. Build or BuildContainer runs the parser; Place sends a value where the frame on top of
 * _frames wants it, and Close finishes what that frame opened: property, attribute, feature,
 * container. A feature is created when its object ends, but its links wait for the end of its
 * container, as they may name features further on. Syntax problems are thrown at once; others are
 * kept until Finish, which must follow the parse.
 */
#include "KVODocumentBuilder.h"

#include <algorithm>
#include <climits>
#include <span>
#include <string_view>
#include <unordered_map>

#include "KVODocument.h"
#include "KVODocumentHeader.h"
#include "KVODocumentReader.h"
#include "KVOFeatureCatalog.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"

namespace {
const char* const kIdRange = "an identifier must be a whole number from 1 to 2147483647";
}  // namespace

// Checks of single values, as a check of a tree of the text would make them: each gives the problem
// or null.
const char* KVODocumentBuilder::IdProblem(const Value& value) {
  // The kind matters as much as the range: 7.0 arrives as kReal and -1 as kNegative, so both are
  // refused. With 0 excluded, Made can subtract 1 without wrapping, and the upper bound lets AddId
  // cast without loss.
  return value.kind == Value::kUnsigned && value.whole >= 1 && value.whole <= 0x7fffffffull ? nullptr
                                                                                            : kIdRange;
}

// An absent stamp counts as 0 and is accepted. 4294967295 is the greatest accepted; 4294967296
// returns false and leaves stamp at 0.
bool KVODocumentBuilder::IsStamp(const Value& value, unsigned& stamp) {
  stamp = 0;
  if (value.kind == Value::kAbsent) return true;
  if (value.kind != Value::kUnsigned || value.whole > 0xffffffffull) return false;
  stamp = static_cast<unsigned>(value.whole);
  return true;
}

// Null means success. On a problem out keeps what it held, so a caller's default survives. A real
// such as 3.0 is no whole number here.
const char* KVODocumentBuilder::IntProblem(const Value& value, int& out) {
  if (value.kind != Value::kNegative && value.kind != Value::kUnsigned) return "expected a whole number";
  // A whole number beyond the signed range is taken as its signed value, as before.
  long long v = value.kind == Value::kUnsigned ? static_cast<long long>(value.whole) : value.negative;
  // The range is tested after the conversion: 18446744073709551615 has become -1 and passes, while
  // 2147483648 stays as it is and is refused.
  if (v < INT_MIN || v > INT_MAX) return "number out of range";
  out = static_cast<int>(v);
  return nullptr;
}

// Takes whole numbers too, so 3 is as good as 3.0 for a real; beyond 2^53 the conversion may
// round. On false out is left as it was.
bool KVODocumentBuilder::NumberOf(const Value& value, double& out) {
  if (value.kind == Value::kReal)
    out = value.real;
  else if (value.kind == Value::kUnsigned)
    out = static_cast<double>(value.whole);
  else if (value.kind == Value::kNegative)
    out = static_cast<double>(value.negative);
  else
    return false;
  return true;
}

// The same name means different members in different objects ("kind" in the root and in an
// attribute, "stamp" in the root and in a feature), so the frame picks the table. In a header or
// among the containers the names are free, and the answer is kOther.
KVODocumentBuilder::Member KVODocumentBuilder::MemberOf(Frame frame, std::string_view name) {
  using Name = std::pair<std::string_view, Member>;
  static constexpr Name root[] = {{"format", Member::kFormat}, {"version", Member::kVersion},
                                  {"kind", Member::kKind},     {"stamp", Member::kStamp},
                                  {"header", Member::kHeader}, {"containers", Member::kContainers},
                                  {"layout", Member::kLayout}};
  static constexpr Name container[] = {{"roots", Member::kRoots}, {"features", Member::kFeatures}};
  static constexpr Name feature[] = {{"id", Member::kId},
                                     {"type", Member::kType},
                                     {"alias", Member::kAlias},
                                     {"children", Member::kChildren},
                                     {"active", Member::kActive},
                                     {"show", Member::kShow},
                                     {"upToDate", Member::kUpToDate},
                                     {"stamp", Member::kFeatureStamp},
                                     {"error", Member::kError},
                                     {"properties", Member::kProperties},
                                     {"attributes", Member::kAttributes}};
  static constexpr Name attribute[] = {{"name", Member::kName},       {"kind", Member::kAttributeKind},
                                       {"quality", Member::kQuality}, {"element", Member::kElement},
                                       {"value", Member::kValue},     {"refs", Member::kReferences},
                                       {"ints", Member::kIntegers},   {"reals", Member::kReals}};
  static constexpr Name property[] = {
      {"name", Member::kPropertyName}, {"value", Member::kPropertyValue}, {"text", Member::kPropertyText}};
  std::span<const Name> names;
  // One remembered position per table, since an attribute's members come between two members of
  // its feature and must not disturb the feature's position.
  size_t* next = nullptr;
  switch (frame) {
    case Frame::kRoot:
      names = root;
      next = &_nextMember[0];
      break;
    case Frame::kContainer:
      names = container;
      next = &_nextMember[1];
      break;
    case Frame::kFeature:
      names = feature;
      next = &_nextMember[2];
      break;
    case Frame::kAttribute:
      names = attribute;
      next = &_nextMember[3];
      break;
    case Frame::kProperty:
      names = property;
      next = &_nextMember[4];
      break;
    default:
      return Member::kOther;
  }
  // Members come in the order the writer gives them, so the search starts after the last one found in
  // an object of the same kind.
  for (size_t k = 0, i = *next; k < names.size(); ++k, i = i + 1 < names.size() ? i + 1 : 0)
    if (names[i].first == name) {
      *next = i + 1 < names.size() ? i + 1 : 0;
      // After "type" (index 1) of a feature the position is 2, so "alias" is met at the first
      // comparison, and "children" at the second when there is no alias. After "attributes", the
      // last, it wraps to 0, ready for the "id" of the next feature.
      return names[i].second;
    }
  // An unknown name costs one full round of the table and leaves the position unchanged.
  return Member::kOther;
}

// Ends quiet mode when _quiet lets go of the container, which it does not delete. This way the
// mode also ends when a Refusal leaves the builder in the middle of a container.
void KVODocumentBuilder::QuietEnd::operator()(KVOSpecContainer* container) const {
  container->EndQuiet();
}

KVODocumentBuilder::KVODocumentBuilder(KVOClassHandle<KVODocument> document, ReadNow readNow)
    : _readNow(std::move(readNow)), _document(std::move(document)) {}

// Starts without a document: CheckHeader makes it from the root members once they are known. On a
// Refusal the result is null and error holds the text; other exceptions pass through to the
// caller.
KVOClassHandle<KVODocument> KVODocumentBuilder::Build(const std::string& text, std::string& error,
                                                      ReadNow readNow) {
  try {
    KVODocumentBuilder builder{KVOClassHandle<KVODocument>(), std::move(readNow)};
    // Set for a whole document only. BuildContainer leaves it unset, so the header the document
    // already has, perhaps edited since, is not replaced by the one in the text.
    builder._readsHeader = true;
    // The result can be ignored: the events return true, and parse_error throws instead of
    // returning, so a failed parse arrives as a Refusal.
    nlohmann::json::sax_parse(text, &builder);
    return builder.Finish(text);
  } catch (const Refusal& refusal) {
    error = refusal.what;
    return {};
  }
}

// Goes through the whole text again, but the filter lets only the named container be built; the
// others are checked as JSON and skipped. On failure the features created so far are not taken
// back here, so the caller has to deal with a partly filled container.
bool KVODocumentBuilder::BuildContainer(KVODocument* document, const std::string& text,
                                        const std::string& container, std::string& error) {
  try {
    KVODocumentBuilder builder{
        KVOClassHandle<KVODocument>(document),
        [&container](KVODocument*, const std::string& name) { return name == container; }};
    nlohmann::json::sax_parse(text, &builder);
    builder.Finish(text);
    return true;
  } catch (const Refusal& refusal) {
    error = refusal.what;
    return false;
  }
}

KVOClassHandle<KVODocument> KVODocumentBuilder::Finish(const std::string& text) {
  // Only here, after the last event, is a kept problem thrown. The text is then known to be valid
  // JSON, so a syntax problem near its end wins over a wrong value near its start.
  if (!_problem.empty()) throw Refusal{_problem};
  // Still null when the containers came first, were missing or were no object. Checking the header
  // before them makes an empty object fail with missing "format" and not with missing
  // "containers".
  if (!_document) CheckHeader();
  if (!_containers) throw Refusal{"missing \"containers\""};
  if (_containersKind != Value::kObject) throw Refusal{"\"containers\" must be an object"};
  if (_deferred) {
    // The containers came before the header: they are read again, into the document it made.
    KVODocumentBuilder again(std::move(_document), _readNow);
    // The second builder begins with a document, so BeginContainers cannot defer again and this
    // repeats at most once.
    again._readsHeader = _readsHeader;
    nlohmann::json::sax_parse(text, &again);
    return again.Finish(text);
  }
  // The root's stamp and layout wait until now because they may stand after the containers in the
  // text.
  unsigned stamp = 0;
  if (!IsStamp(_stamp, stamp)) throw Refusal{"\"stamp\" must be a whole number"};
  _document->GetSpecContainerImpl()->SetStamp(stamp);
  // A text without "layout" is taken as SideBySide.
  KVODocument::Layout layout = KVODocument::Layout::SideBySide;
  if (_layout.kind != Value::kAbsent &&
      (_layout.kind != Value::kText || !KVODocument::LayoutOfName(_layout.text, layout)))
    throw Refusal{"\"layout\" must be RootIsPart, UnderPart or SideBySide"};
  if (layout != KVODocument::Layout::SideBySide && _document->GetProductContainerImpl())
    throw Refusal{
        "container KVOProdCont: a product container stands only beside the part container "
        "(layout SideBySide)"};
  _document->SetLayout(layout);
  // A part or shape document is its part container: a file without one holds no part to open.
  if ((_document->IsAKindOf("KVOPart") || _document->IsAKindOf("KVOShape")) &&
      std::none_of(_outcomes.begin(), _outcomes.end(),
                   [](const Outcome& o) { return o.name == "KVOPrtCont"; }))
    throw Refusal{"no part container (KVOPrtCont)"};
  // Applied last, when nothing else can refuse the text but the header itself.
  if (_readsHeader && _hasHeader) {
    if (_headerTooLarge)
      throw Refusal{"header: more than " + std::to_string(KVODocumentHeader::kMaxValues) + " values"};
    std::string problem;
    if (!_document->EditHeader().Read(_header, problem)) throw Refusal{problem};
  }
  return std::move(_document);
}

// Called as soon as the containers open, or from Finish when that was not possible. It makes the
// document, so it must not run twice for one; both callers test _document first.
void KVODocumentBuilder::CheckHeader() {
  if (_format.kind == Value::kAbsent) throw Refusal{"missing \"format\""};
  if (_format.kind != Value::kText || _format.text != "KVODocument") throw Refusal{"not a document (format)"};
  if (_version.kind == Value::kAbsent) throw Refusal{"missing \"version\""};
  // Compared as an unsigned whole number, so 1.0 is refused like any other version.
  if (_version.kind != Value::kUnsigned || _version.whole != 1) throw Refusal{"unsupported version"};
  if (_kind.kind == Value::kAbsent) throw Refusal{"missing \"kind\""};
  if (_kind.kind != Value::kText) throw Refusal{"\"kind\" must be text"};
  KVODocument* made = nullptr;
  if (FAILED(KVODocument::Create(_kind.text.c_str(), &made)))
    throw Refusal{"unknown document kind " + nlohmann::json(_kind.text).dump()};
  // Create gave one reference for the caller; the handle takes it over.
  _document.Attach(made);
}

// The events. Each goes through the syntax check first: its problems come before any other.

void KVODocumentBuilder::Syntax(bool ok) {
  // Thrown and not kept in _problem, which is what puts it before a problem of value met earlier
  // in the text.
  if (!ok) throw Refusal{_syntaxProblem};
}

// Scalars pass no frame pointer. Place and the methods it calls write through it only for a list
// or an object, and this has to stay so when a case is added.
bool KVODocumentBuilder::null() {
  Place(Value{.kind = Value::kNull}, nullptr);
  return true;
}

bool KVODocumentBuilder::boolean(bool value) {
  Place(Value{.kind = Value::kBoolean, .boolean = value}, nullptr);
  return true;
}

// The parser sends whole numbers without a minus sign to number_unsigned, so only signed ones come
// here. -0 is among them, and is therefore refused as a stamp.
bool KVODocumentBuilder::number_integer(number_integer_t value) {
  Place(Value{.kind = Value::kNegative, .negative = value}, nullptr);
  return true;
}

bool KVODocumentBuilder::number_unsigned(number_unsigned_t value) {
  Place(Value{.kind = Value::kUnsigned, .whole = value}, nullptr);
  return true;
}

// Whole numbers too long for 64 bits also arrive here, as reals, so 99999999999999999999 is
// refused as an identifier for its kind.
bool KVODocumentBuilder::number_float(number_float_t value, const string_t&) {
  Place(Value{.kind = Value::kReal, .real = value}, nullptr);
  return true;
}

bool KVODocumentBuilder::string(string_t& value) {
  // Has to come before the next step, which moves the text away.
  Syntax(_syntax.OnText(value, _syntaxProblem));
  Place(Value{.kind = Value::kText, .text = std::move(value)}, nullptr);
  return true;
}

bool KVODocumentBuilder::binary(binary_t&) {
  return true;  // JSON text holds none
}

bool KVODocumentBuilder::start_object(std::size_t) {
  Syntax(_syntax.OnOpen(_syntaxProblem));
  Open(Value::kObject);
  return true;
}

bool KVODocumentBuilder::start_array(std::size_t) {
  Syntax(_syntax.OnOpen(_syntaxProblem));
  Open(Value::kList);
  return true;
}

bool KVODocumentBuilder::end_object() {
  _syntax.OnClose();
  Close();
  return true;
}

bool KVODocumentBuilder::end_array() {
  _syntax.OnClose();
  Close();
  return true;
}

// A key occurs only inside an object, and Open has pushed a frame for it, so _frames is not empty.
// Inside a skipped object the name is kOther and only the syntax check sees it.
bool KVODocumentBuilder::key(string_t& name) {
  Frame frame = _frames.back();
  // One variable serves all depths: a value directly follows its key, so _member is used before a
  // nested key can replace it.
  _member = MemberOf(frame, name);
  if (_member == Member::kOther)
    Syntax(_syntax.OnKey(name, _syntaxProblem));
  else
    Syntax(_syntax.OnKnownKey(name, static_cast<unsigned>(_member), _syntaxProblem));
  if (frame == Frame::kContainers) _containerName = name;
  if (frame == Frame::kHeader) _headerKey = name;
  // Unknown names are counted too, which lets EndProperty refuse a property that holds anything
  // extra.
  if (frame == Frame::kProperty) ++_propertyMembers;
  return true;
}

bool KVODocumentBuilder::parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
  // The exception passes out through the parser to Build or BuildContainer, which turns it into
  // the error text.
  throw Refusal{std::string("not a document (") + e.what() + ")"};
}

// Where values go.

void KVODocumentBuilder::Open(Value::Kind kind) {
  // What nobody wants stays kSkipped. It still gets a frame, so that Close pops exactly one for
  // each object or list.
  Frame opened = Frame::kSkipped;
  // Place must run before the push, because it decides by the enclosing frame, not by the one
  // being opened.
  Place(Value{.kind = kind}, &opened);
  _frames.push_back(opened);
}

// Chooses by the enclosing frame what becomes of a value. For a list or object it may set *opened
// to say how the contents are read; left alone, they are skipped.
void KVODocumentBuilder::Place(Value&& value, Frame* opened) {
  // No frame is open only for the outermost value, which must be an object. A list there sets the
  // problem and is then skipped to its end.
  if (_frames.empty()) {
    if (value.kind == Value::kObject)
      *opened = Frame::kRoot;
    else
      _problem = "not a document (expected an object)";
    return;
  }
  // Once the outcome is known, the rest of the text is only checked as JSON.
  if (!_problem.empty()) return;
  switch (_frames.back()) {
    case Frame::kRoot:
      if (_member == Member::kContainers) return BeginContainers(value.kind, opened);
      if (_member == Member::kHeader) return BeginHeader(std::move(value), opened);
      return PlaceMember(std::move(value), opened);
    case Frame::kHeader:
      return KeepInHeader(std::move(value), opened);
    case Frame::kContainers:
      return BeginContainer(value.kind, opened);
    case Frame::kContainer:
      if (_member == Member::kFeatures) return BeginFeatures(value.kind, opened);
      return PlaceMember(std::move(value), opened);
    case Frame::kFeatures:
      return PlaceFeature(value.kind, opened);
    case Frame::kFeature:
    case Frame::kAttribute:
    case Frame::kProperty:
      return PlaceMember(std::move(value), opened);
    case Frame::kAttributes:
      // The first bad attribute decides. Those after it are skipped, so their ends never reach
      // EndAttribute.
      if (_attributeFailed) return;
      if (value.kind == Value::kObject) {
        BeginAttribute();
        *opened = Frame::kAttribute;
      } else {
        _attributeFailed = true;
        _attributeProblem = "an attribute must be an object";
      }
      return;
    case Frame::kProperties:
      if (!_propertyProblem.empty()) return;
      if (value.kind == Value::kObject) {
        BeginProperty();
        *opened = Frame::kProperty;
      } else if (value.kind == Value::kText && !value.text.empty()) {
        // A plain name goes into the list of names only; the object form also stores a value, in
        // EndProperty.
        _properties.push_back(std::move(value.text));
      } else {
        _propertyProblem = "a property must be a name";
      }
      return;
    case Frame::kChildren:
      return AddId(value, _childList, _childIds);
    case Frame::kReferences:
      return AddId(value, _referenceList, _references);
    case Frame::kRoots:
      return AddId(value, _rootList, _roots);
    case Frame::kIntegers: {
      int v = 0;
      if (_integerList.problem) return;
      // The assignment is meant: null says the value is good and it is kept, otherwise the first
      // problem stays and the rest of the list is ignored.
      if (!(_integerList.problem = IntProblem(value, v))) _integers.push_back(v);
      return;
    }
    case Frame::kReals: {
      double v = 0;
      if (_realList.problem) return;
      if (NumberOf(value, v))
        _reals.push_back(v);
      else
        _realList.problem = "expected a number";
      return;
    }
    case Frame::kSkipped:
      return;
  }
}

// Once one identifier is bad the list is refused as a whole when its owner ends, so later ones
// need not be kept.
void KVODocumentBuilder::AddId(const Value& value, List& list, std::vector<unsigned>& ids) {
  if (list.problem) return;
  if (!(list.problem = IdProblem(value))) ids.push_back(static_cast<unsigned>(value.whole));
}

// Null for the members that are lists, for the header and the containers, and for unknown names;
// PlaceMember relies on that to try ListOf next.
KVODocumentBuilder::Value* KVODocumentBuilder::ScalarOf(Member member) {
  switch (member) {
    case Member::kFormat:
      return &_format;
    case Member::kVersion:
      return &_version;
    case Member::kKind:
      return &_kind;
    case Member::kStamp:
      return &_stamp;
    case Member::kLayout:
      return &_layout;
    case Member::kId:
      return &_id;
    case Member::kType:
      return &_type;
    case Member::kAlias:
      return &_alias;
    case Member::kActive:
      return &_active;
    case Member::kShow:
      return &_show;
    case Member::kUpToDate:
      return &_upToDate;
    case Member::kFeatureStamp:
      return &_featureStamp;
    case Member::kError:
      return &_error;
    case Member::kName:
      return &_name;
    case Member::kAttributeKind:
      return &_attributeKind;
    case Member::kQuality:
      return &_quality;
    case Member::kElement:
      return &_element;
    case Member::kValue:
      return &_value;
    case Member::kPropertyName:
      return &_propertyName;
    case Member::kPropertyValue:
      return &_propertyValue;
    case Member::kPropertyText:
      return &_propertyText;
    default:
      return nullptr;
  }
}

// Also tells the frame in which the elements will be placed. When the answer is null, elements is
// left untouched.
KVODocumentBuilder::List* KVODocumentBuilder::ListOf(Member member, Frame& elements) {
  switch (member) {
    case Member::kRoots:
      elements = Frame::kRoots;
      return &_rootList;
    case Member::kChildren:
      elements = Frame::kChildren;
      return &_childList;
    case Member::kProperties:
      elements = Frame::kProperties;
      return &_propertyList;
    case Member::kAttributes:
      elements = Frame::kAttributes;
      return &_attributeList;
    case Member::kReferences:
      elements = Frame::kReferences;
      return &_referenceList;
    case Member::kIntegers:
      elements = Frame::kIntegers;
      return &_integerList;
    case Member::kReals:
      elements = Frame::kReals;
      return &_realList;
    default:
      return nullptr;
  }
}

// A member's value is kept as it comes, or tells what stood in its place; it is checked once its
// object ends, as a check of the whole text would.
void KVODocumentBuilder::PlaceMember(Value&& value, Frame* opened) {
  // A list or object where a scalar belongs leaves only its kind, and its contents are skipped: an
  // "alias" given as an object is later refused with "alias" must be text. A member known to
  // neither function is dropped without a problem.
  Frame elements = Frame::kSkipped;
  if (Value* scalar = ScalarOf(_member)) {
    *scalar = std::move(value);
  } else if (List* list = ListOf(_member, elements)) {
    *list = List{value.kind, nullptr};
    // Something other than a list is noted by its kind and refused when the owner is checked.
    if (value.kind == Value::kList) *opened = elements;
  }
}

// Lists and objects come out empty; KeepInHeader fills them as their contents arrive. The default
// makes a JSON null.
nlohmann::json KVODocumentBuilder::TreeOf(Value&& value) {
  switch (value.kind) {
    case Value::kBoolean:
      return value.boolean;
    case Value::kNegative:
      return value.negative;
    case Value::kUnsigned:
      return value.whole;
    case Value::kReal:
      return value.real;
    case Value::kText:
      return std::move(value.text);
    case Value::kList:
      return nlohmann::json::array();
    case Value::kObject:
      return nlohmann::json::object();
    default:
      return nullptr;
  }
}

void KVODocumentBuilder::BeginHeader(Value&& value, Frame* opened) {
  // Kept apart from the value, because a header given as null must still be handed to the header's
  // own reading.
  _hasHeader = true;
  const bool opens = value.kind == Value::kList || value.kind == Value::kObject;
  _header = TreeOf(std::move(value));
  _headerOpen.clear();
  if (!opens) return;
  _headerOpen.push_back(&_header);
  *opened = Frame::kHeader;
}

// Adds one value to the innermost open list or object of the header. Counting here stops the tree
// from growing past the limit; Finish then refuses the text.
void KVODocumentBuilder::KeepInHeader(Value&& value, Frame* opened) {
  if (_headerTooLarge || _headerOpen.empty()) return;
  if (++_headerValues > KVODocumentHeader::kMaxValues) {
    _headerTooLarge = true;
    return;
  }
  const bool opens = value.kind == Value::kList || value.kind == Value::kObject;
  // The pointers on this stack stay good although lists may move their elements when they grow:
  // only the innermost open one grows, and those it could move are closed already. In [[1],[2]]
  // the first inner list is off the stack before the second is added.
  nlohmann::json* into = _headerOpen.back();
  nlohmann::json* placed = nullptr;
  if (into->is_array()) {
    into->push_back(TreeOf(std::move(value)));
    placed = &into->back();
  } else {
    placed = &((*into)[_headerKey] = TreeOf(std::move(value)));
  }
  if (!opens) return;
  // The pointer and the kHeader frame go together, so Close takes off exactly what was put on.
  _headerOpen.push_back(placed);
  *opened = Frame::kHeader;
}

// Needs a document to fill. With the three header members already seen it is made now; otherwise
// the containers are skipped in this pass and Finish reads the text once more.
void KVODocumentBuilder::BeginContainers(Value::Kind kind, Frame* opened) {
  _containers = true;
  _containersKind = kind;
  if (kind != Value::kObject) return;  // told once the header is known good
  if (!_document) {
    if (_format.kind == Value::kAbsent || _version.kind == Value::kAbsent || _kind.kind == Value::kAbsent) {
      _deferred = true;
      return;
    }
    try {
      CheckHeader();
    } catch (Refusal& refusal) {
      // Kept, not thrown on, so that the rest of the text still gets its syntax check.
      _problem = std::move(refusal.what);
      return;
    }
  }
  *opened = Frame::kContainers;
}

// Containers.

std::string KVODocumentBuilder::Where() const {
  // The last outcome is the container being read, so this text is right only while that container
  // is open.
  return "container " + _outcomes.back().name + ": ";
}

// Containers are judged in the order of their names, whatever their order in the text. This tells
// whether the one of that name can still matter: not when a container of lesser name has failed,
// or when those hold too many features. With 30 features read in KVOMFBRP, KVOPrtCont gets a count
// of 30 before its own.
bool KVODocumentBuilder::Decides(const std::string& name, size_t* before) const {
  *before = 0;
  for (const Outcome& o : _outcomes)
    if (o.name < name) {
      if (!o.known || !o.before.empty() || !o.problem.empty()) return false;
      *before += o.features;
    }
  return *before <= KVODocumentReader::kMaxFeatures;
}

void KVODocumentBuilder::BeginContainer(Value::Kind kind, Frame* opened) {
  size_t before = 0;
  bool decides = Decides(_containerName, &before);
  // Recorded even when the container is not read: EndContainers needs it to name an unknown one,
  // and Finish to see that a part container is present.
  Outcome& o = _outcomes.emplace_back();
  o.name = _containerName;
  o.known = o.name == "KVOPrtCont" || o.name == "KVOMFBRP" || o.name == "KVOProdCont";
  if (!o.known || !decides) return;
  if (kind != Value::kObject) {
    o.before = Where() + "expected an object";
    return;
  }
  // A container left for later has no problem and a feature count of 0, so it neither refuses the
  // text nor adds to the limit.
  if (_readNow && !_readNow(_document.get(), o.name)) return;
  _container = o.name == "KVOPrtCont" ? _document->GetSpecContainerImpl()
               : o.name == "KVOMFBRP" ? _document->GetBRepContainerImpl()
                                      : _document->AddProductContainer();
  // Quiet mode is entered before _quiet takes the container, so that its release always matches a
  // begin.
  _container->BeginQuiet();
  _quiet.reset(_container);
  _before = before;
  _building = true;
  _sawFeatures = false;
  _rootList = List{};
  *opened = Frame::kContainer;
}

void KVODocumentBuilder::BeginFeatures(Value::Kind kind, Frame* opened) {
  _sawFeatures = true;
  if (kind == Value::kList) {
    *opened = Frame::kFeatures;
  } else {
    // Kept in before, not in problem: EndContainers looks at the first ahead of the feature count
    // and at the second after it.
    _outcomes.back().before = Where() + "\"features\" must be a list";
    _building = false;
  }
}

void KVODocumentBuilder::PlaceFeature(Value::Kind kind, Frame* opened) {
  Outcome& o = _outcomes.back();
  // Counted even when building has stopped, since the total can still change which problem is
  // told.
  ++o.features;
  // Beyond the limit the count alone decides; what the features hold no longer can.
  if (_before + o.features > KVODocumentReader::kMaxFeatures) _building = false;
  if (!_building) return;
  if (kind == Value::kObject) {
    BeginFeature();
    *opened = Frame::kFeature;
  } else {
    o.problem = Where() + "a feature must be an object";
    _building = false;
  }
}

// Runs only for a container that was opened for reading. "roots" may stand before or after
// "features", so links and roots wait until here.
void KVODocumentBuilder::EndContainer() {
  Outcome& o = _outcomes.back();
  if (o.before.empty() && !_sawFeatures) o.before = Where() + "missing \"features\"";
  if (_building && o.before.empty()) {
    try {
      LinkContainer();
    } catch (Refusal& refusal) {
      o.problem = std::move(refusal.what);
    }
  }
  // Quiet mode lasts until the links are made, and the guard lets go before the container pointer
  // is dropped.
  _quiet.reset();
  _container = nullptr;
  _building = false;
  // Identifiers belong to one container, so nothing collected here may reach the next: an old
  // entry would be linked as if it were the new container's.
  _made.clear();
  _childIds.clear();
  _fathers.clear();
  _referring.clear();
  _roots.clear();
}

// Numbers are mostly given in order from 1, as a save writes them, so most are found without a search.
KVOSpecFeature* KVODocumentBuilder::Made(unsigned id) const {
  // With features 1, 5, 3 in that order, 3 is found at index 2. For 5 the index 4 is past the end,
  // and for 2 the index 1 holds feature 5; both go to the search, which finds no 2.
  if (id - 1 < _made.size() && _made[id - 1]->GetId() == id) return _made[id - 1];
  return _container->Find(id);
}

// Links, once every feature of the container exists, in the order a check of the whole text makes.
void KVODocumentBuilder::LinkContainer() {
  // The children of the fathers stand one after another in _childIds, and _fathers holds where
  // each run ends. If A has 2 and 3 and B has 4, the identifiers are 2, 3, 4 and the ends 2 and 3:
  // A takes indexes 0 and 1, B takes index 2.
  size_t begin = 0;
  for (const auto& [father, end] : _fathers) {
    for (size_t i = begin; i < end; ++i) {
      unsigned id = _childIds[i];
      KVOSpecFeature* child = Made(id);
      if (!child) throw Refusal{At(father->GetId()) + "child " + std::to_string(id) + " does not exist"};
      // Also catches a child listed twice under the same father.
      if (child->GetFatherFeature())
        throw Refusal{At(father->GetId()) + "feature " + std::to_string(id) + " has two fathers"};
      if (child == father) throw Refusal{At(father->GetId()) + "a feature cannot be its own child"};
      // The tests above stand in for the checks this call leaves out, except that for longer
      // cycles, which follows once the fathers are set.
      father->AttachChildUnchecked(child);
    }
    begin = end;
  }
  CheckCycles();
  // The attribute is kept by its owner and index, as its address could change while more
  // attributes were added.
  for (auto [owner, index] : _referring) {
    const KVOSpecAttribute& a = owner->GetAttributes()[index];
    // A link made before a reference fails does not matter: the document is not handed out.
    for (unsigned id : a.refs) {
      KVOSpecFeature* target = Made(id);
      if (!target)
        throw Refusal{At(owner->GetId()) + "attribute " + a.name + ": feature " + std::to_string(id) +
                      " does not exist"};
      owner->LinkReference(target);
    }
  }
  if (_rootList.kind != Value::kAbsent) {
    if (_rootList.kind != Value::kList) throw Refusal{Where() + "roots: expected a list of identifiers"};
    if (_rootList.problem) throw Refusal{Where() + "roots: " + _rootList.problem};
    // Needs the fathers set above: a feature that is somebody's child cannot be a root.
    for (unsigned id : _roots) {
      KVOSpecFeature* root = Made(id);
      if (!root) throw Refusal{Where() + "root " + std::to_string(id) + " does not exist"};
      if (root->GetFatherFeature()) throw Refusal{Where() + "root " + std::to_string(id) + " has a father"};
      _container->AddRoot(root);
    }
  }
}

// Each feature has at most one father, so the features reached down from those without one are all
// but those on or under a cycle. Only when some are left is the cycle looked for, from the feature of
// least number, so that it is named as before.
void KVODocumentBuilder::CheckCycles() {
  // With 1 father of 2, and 3 and 4 fathers of each other, the walk starts at 1 and reaches 2 of 4
  // features, so a cycle exists. Without one it ends here, after one visit to each feature.
  size_t reached = 0;
  std::vector<KVOSpecFeature*> stack;
  for (KVOSpecFeature* f : _made)
    if (!f->GetFatherFeature()) stack.push_back(f);
  while (!stack.empty()) {
    KVOSpecFeature* f = stack.back();
    stack.pop_back();
    ++reached;
    stack.insert(stack.end(), f->GetChildren().begin(), f->GetChildren().end());
  }
  if (reached == _made.size()) return;
  std::unordered_map<KVOSpecFeature*, int> state;  // 1 on the walked chain, 2 known to reach a top
  for (KVOSpecFeature* f : _container->AllFeatures()) {
    std::vector<KVOSpecFeature*> chain;
    KVOSpecFeature* up = f;
    // Climbs until a top, a feature settled earlier, or one of this same chain. If 2 is under 3,
    // and 3 and 4 are fathers of each other, the chain from 2 is 2, 3, 4 and comes back to 3:
    // feature 3 is named, not 2.
    while (up && state[up] == 0) {
      state[up] = 1;
      chain.push_back(up);
      up = up->GetFatherFeature();
    }
    if (up && state[up] == 1)
      throw Refusal{Where() + "feature " + std::to_string(up->GetId()) + " is its own ancestor (a cycle)"};
    // Settled features stop later climbs, so none is climbed through twice.
    for (KVOSpecFeature* c : chain) state[c] = 2;
  }
}

// Sorting by name makes the problem told independent of the order in the text: one in KVOMFBRP
// comes before one in KVOPrtCont even when the part container was read first. Once _problem is
// set, Place ignores the values that follow.
void KVODocumentBuilder::EndContainers() {
  std::vector<const Outcome*> byName;
  for (const Outcome& o : _outcomes) byName.push_back(&o);
  std::sort(byName.begin(), byName.end(),
            [](const Outcome* a, const Outcome* b) { return a->name < b->name; });
  size_t features = 0;
  for (const Outcome* o : byName) {
    if (!o->known) {
      _problem = "unknown container " + o->name;
      return;
    }
    if (!o->before.empty()) {
      _problem = o->before;
      return;
    }
    // Added between the two kinds of problem, so too many features is told in preference to a
    // fault inside one of them.
    features += o->features;
    if (features > KVODocumentReader::kMaxFeatures) {
      _problem = "too many features (more than " + std::to_string(KVODocumentReader::kMaxFeatures) + ")";
      return;
    }
    if (!o->problem.empty()) {
      _problem = o->problem;
      return;
    }
  }
}

// Features.

void KVODocumentBuilder::BeginFeature() {
  // Resetting the kind is enough: the old content of a value is not looked at while it is absent.
  // Without this a feature with no alias would take that of the feature before.
  for (Value* v : {&_id, &_type, &_alias, &_active, &_show, &_error, &_featureStamp, &_upToDate})
    v->kind = Value::kAbsent;
  _propertyList = _childList = _attributeList = List{};
  // _childIds is deliberately not among the lists cleared here, because it collects the children
  // of the whole container for LinkContainer.
  _properties.clear();
  _propertyValues.clear();
  _propertyProblem.clear();
  _attributes.clear();
  _attributeNames.Clear();
  _attributeFailed = false;
}

// The first feature that fails stops the building; those after it are only counted. The Refusal
// ends here so that the parse goes on.
void KVODocumentBuilder::EndFeature() {
  try {
    BuildFeature();
  } catch (Refusal& refusal) {
    _outcomes.back().problem = std::move(refusal.what);
    _building = false;
  }
}

std::string KVODocumentBuilder::At(unsigned id) const {
  return Where() + "feature " + std::to_string(id) + ": ";
}

// An absent flag gives otherwise, but a 0 or 1 in place of false or true is refused.
bool KVODocumentBuilder::Flag(const Value& value, bool otherwise, const char* name, unsigned id) const {
  if (value.kind == Value::kAbsent) return otherwise;
  if (value.kind != Value::kBoolean) throw Refusal{At(id) + "\"" + name + "\" must be true or false"};
  return value.boolean;
}

// Whether a 0 or 1 state is given; throws when it is something else.
bool KVODocumentBuilder::State(const Value& value, const char* name, unsigned id, int& state) const {
  // False tells the caller to skip the setter, so the feature keeps the state it was created with.
  if (value.kind == Value::kAbsent) return false;
  if (const char* problem = IntProblem(value, state)) throw Refusal{At(id) + "\"" + name + "\": " + problem};
  if (state != 0 && state != 1) throw Refusal{At(id) + "\"" + name + "\" must be 0 or 1"};
  return true;
}

// Works on the values collected since BeginFeature, so the members may come in any order. The
// order of the checks settles which of several problems is told, the identifier first because the
// other texts name it.
void KVODocumentBuilder::BuildFeature() {
  if (_id.kind == Value::kAbsent) throw Refusal{Where() + "feature: missing \"id\""};
  if (IdProblem(_id)) throw Refusal{Where() + "feature: " + kIdRange};
  unsigned id = static_cast<unsigned>(_id.whole);
  auto at = [&] { return At(id); };
  if (_type.kind == Value::kAbsent) throw Refusal{at() + "missing \"type\""};
  if (_type.kind != Value::kText) throw Refusal{at() + "\"type\" must be text"};
  std::string typeProblem;
  KVOMetaClass* meta = KVOFeatureCatalog::FindType(_type.text.c_str(), &typeProblem);
  if (!meta) throw Refusal{at() + typeProblem};
  // Null here means that the container already has a feature of this number.
  KVOSpecFeature* feature = _container->CreateFeatureWithId(meta, id);
  if (!feature) throw Refusal{at() + "identifier used twice"};
  _made.push_back(feature);
  if (_alias.kind != Value::kAbsent) {
    if (_alias.kind != Value::kText) throw Refusal{at() + "\"alias\" must be text"};
    feature->SetAliasQuiet(KVOUnicodeString(std::move(_alias.text)));
  }
  feature->SetActiveFlag(Flag(_active, true, "active", id));
  int state = 0;
  if (State(_show, "show", id, state)) feature->SetShowFlag(state);
  if (State(_error, "error", id, state)) feature->SetErrorStatusFlag(state);
  unsigned stamp = 0;
  if (!IsStamp(_featureStamp, stamp)) throw Refusal{at() + "\"stamp\" must be a whole number"};
  // Without "upToDate" the feature is not up to date, and without "stamp" its stamp is 0.
  feature->SetUpToDate(Flag(_upToDate, false, "upToDate", id), stamp);
  feature->SetUpdateStampValue(stamp);
  if (_propertyList.kind != Value::kAbsent) {
    if (_propertyList.kind != Value::kList) throw Refusal{at() + "\"properties\" must be a list"};
    if (!_propertyProblem.empty()) throw Refusal{at() + _propertyProblem};
    // The names and the values go separately: a property given as a plain name is in the first and
    // has no entry in the second.
    feature->SetPropertiesList(std::move(_properties));
    feature->SetPropertyValues(std::move(_propertyValues));
  }
  if (_childList.kind != Value::kAbsent) {
    if (_childList.kind != Value::kList) throw Refusal{at() + "children: expected a list of identifiers"};
    if (_childList.problem) throw Refusal{at() + "children: " + _childList.problem};
    // Notes the end of this feature's run in _childIds. A feature without "children" has added
    // nothing there, so leaving it out keeps the runs adjoining.
    _fathers.emplace_back(feature, _childIds.size());
  }
  if (_attributeList.kind != Value::kAbsent) {
    if (_attributeList.kind != Value::kList) throw Refusal{at() + "\"attributes\" must be a list"};
    if (_attributeFailed) throw Refusal{at() + _attributeProblem};
    feature->ReserveAttributes(_attributes.size());
    for (KVOSpecAttribute& a : _attributes) {
      // Asked before the move, which takes the references away from a.
      bool refers = !a.refs.empty();
      feature->AddAttributeUnchecked(std::move(a));
      if (refers) _referring.emplace_back(feature, feature->GetAttributes().size() - 1);
    }
  }
}

// Properties given as objects.

void KVODocumentBuilder::BeginProperty() {
  // The three kinds and the count must be reset together, or a property could borrow a member from
  // the one before it.
  for (Value* v : {&_propertyName, &_propertyValue, &_propertyText}) v->kind = Value::kAbsent;
  _propertyMembers = 0;
}

// A name with one number of 32 bits ("value") or one text ("text"), and nothing else.
void KVODocumentBuilder::EndProperty() {
  if (_propertyName.kind == Value::kAbsent) {
    _propertyProblem = "a property: missing \"name\"";
    return;
  }
  if (_propertyName.kind != Value::kText || _propertyName.text.empty()) {
    _propertyProblem = "a property must be a name";
    return;
  }
  const std::string& name = _propertyName.text;
  auto named = [&](const char* what) { return "property \"" + name + "\" must hold " + what; };
  // Two members are the name and one other. A name with both "value" and "text" counts 3 and is
  // refused; a name with an unknown member counts 2 but has neither, and is refused by the second
  // test.
  if (_propertyMembers != 2 ||
      (_propertyValue.kind == Value::kAbsent && _propertyText.kind == Value::kAbsent)) {
    _propertyProblem = named("one \"value\" or \"text\"");
    return;
  }
  if (_propertyValue.kind != Value::kAbsent) {
    if (_propertyValue.kind != Value::kUnsigned || _propertyValue.whole > 0xffffffffull) {
      _propertyProblem = named("a whole number of 32 bits");
      return;
    }
    _propertyValues[name] = CORBAAny(static_cast<std::uint32_t>(_propertyValue.whole));
  } else {
    if (_propertyText.kind != Value::kText) {
      _propertyProblem = named("a text");
      return;
    }
    _propertyValues[name] = CORBAAny(KVOUnicodeString(_propertyText.text));
  }
  // Moved last, because name refers to this text and is used above for the messages and the
  // values.
  _properties.push_back(std::move(_propertyName.text));
}

// Attributes.

void KVODocumentBuilder::BeginAttribute() {
  // Also empties the lists, as a failed attribute leaves its numbers behind where a good one moves
  // them out.
  for (Value* v : {&_name, &_attributeKind, &_quality, &_element, &_value}) v->kind = Value::kAbsent;
  _referenceList = _integerList = _realList = List{};
  _references.clear();
  _integers.clear();
  _reals.clear();
}

// The problem is kept until BuildFeature asks for it, after the checks of the identifier, type and
// states, so a problem in those is told first.
void KVODocumentBuilder::EndAttribute() {
  KVOSpecAttribute attribute;
  try {
    CheckAttribute(attribute);
  } catch (Refusal& refusal) {
    _attributeFailed = true;
    _attributeProblem = std::move(refusal.what);
    return;
  }
  _attributes.push_back(std::move(attribute));
}

// The problem's text leaves out the feature, which the feature adds once it is known.
void KVODocumentBuilder::CheckAttribute(KVOSpecAttribute& a) {
  if (_name.kind == Value::kAbsent) throw Refusal{"attribute: missing \"name\""};
  if (_name.kind != Value::kText || _name.text.empty()) throw Refusal{"an attribute name must be text"};
  a.name = std::move(_name.text);
  auto named = [&](const char* what) { return Refusal{"attribute " + a.name + ": " + what}; };
  // Names have to be unique within one feature only; BeginFeature empties the set.
  if (!_attributeNames.Insert(a.name)) throw named("declared twice");
  if (_attributeKind.kind == Value::kAbsent) throw named("missing \"kind\"");
  if (const char* problem = IntProblem(_attributeKind, a.kind)) throw named(problem);
  // Without "quality" the attribute keeps the value it was constructed with, and that goes through
  // the same test below.
  if (_quality.kind != Value::kAbsent)
    if (const char* problem = IntProblem(_quality, a.quality)) throw named(problem);
  if (a.quality != 1 && a.quality != 2) throw named("quality must be 1 or 2");
  // A first answer from "value" alone; the list cases below replace it when their own member is
  // given.
  a.valued = _value.kind != Value::kAbsent;
  switch (a.kind) {
    case tk_integer:
      if (a.valued)
        if (const char* problem = IntProblem(_value, a.intValue)) throw named(problem);
      break;
    case tk_double:
      // A whole number will do here, while tk_integer refuses 3.0.
      if (a.valued && !NumberOf(_value, a.doubleValue)) throw named("expected a number");
      break;
    case tk_string:
      if (a.valued) {
        if (_value.kind != Value::kText) throw named("expected text");
        a.stringValue = std::move(_value.text);
      }
      break;
    case tk_component:
    case tk_list:
      if (a.kind == tk_list) {
        if (_element.kind == Value::kAbsent) throw named("missing \"element\"");
        if (const char* problem = IntProblem(_element, a.elementKind)) throw named(problem);
        if (a.elementKind != tk_component && a.elementKind != tk_integer && a.elementKind != tk_double)
          throw named("list elements must be of kind 23, 27 or 28");
      }
      if (a.kind == tk_list && a.elementKind == tk_double) {
        if (_realList.kind != Value::kAbsent) {
          if (_realList.kind != Value::kList) throw named("\"reals\" must be a list");
          if (_realList.problem) throw named(_realList.problem);
          a.reals = std::move(_reals);
          // An empty list of reals or integers still counts as a value, unlike an empty list of
          // references below.
          a.valued = true;
        }
        break;
      }
      if (a.kind == tk_list && a.elementKind == tk_integer) {
        if (_integerList.kind != Value::kAbsent) {
          if (_integerList.kind != Value::kList) throw named("\"ints\" must be a list");
          if (_integerList.problem) throw named(_integerList.problem);
          a.ints = std::move(_integers);
          a.valued = true;
        }
        break;
      }
      // A single component and a list of components share "refs"; only the count test that follows
      // tells them apart.
      if (_referenceList.kind != Value::kAbsent) {
        if (_referenceList.kind != Value::kList) throw named("expected a list of identifiers");
        if (_referenceList.problem) throw named(_referenceList.problem);
        a.refs = std::move(_references);
        // Whether the features named exist is not known yet; LinkContainer looks them up.
        a.valued = !a.refs.empty();
      }
      if (a.kind == tk_component && a.refs.size() > 1) throw named("a component holds one feature");
      break;
    default:
      throw Refusal{"attribute " + a.name + ": unknown kind " + std::to_string(a.kind)};
  }
}

// Undoes one Open. Lists and skipped values need no work of their own: what they held was kept as
// it came, and the object around them checks it when it ends.
void KVODocumentBuilder::Close() {
  Frame frame = _frames.back();
  // Popped before the end is handled, so the enclosing frame is on top again for whatever comes
  // next.
  _frames.pop_back();
  switch (frame) {
    case Frame::kContainers:
      return EndContainers();
    case Frame::kContainer:
      return EndContainer();
    case Frame::kFeature:
      return EndFeature();
    case Frame::kAttribute:
      return EndAttribute();
    case Frame::kProperty:
      return EndProperty();
    case Frame::kHeader:
      if (!_headerOpen.empty()) _headerOpen.pop_back();
      return;
    default:
      return;
  }
}
