/*
 * Keeps an ordered list of referenced objects, index 0 at the top, and a cursor that is on an
 * entry or in a gap. The walks go through StepTo; adding and removing single elements goes through
 * Insert and EraseAt, which shift the cursor so that it follows its element. The three cursor
 * fields must change together: _pos is an entry index when _onElement is set and the gap above
 * that index otherwise, unless _belowLeaf overrides it. IndexOf searches from the top, while the
 * searches by interface or name start at the leaf.
 */
#include "KVOPathElement.h"

#include <algorithm>

#include "KVOQueryByName.h"

KVO_IMPLEMENT_CLASS(KVOPathElement, Implementation, KVOBaseUnknown)

KVOPathElement::KVOPathElement() = default;

KVOPathElement::KVOPathElement(KVOBaseUnknown* object) {
  if (object) Insert(0, object);
  InitToTopElement();
}

KVOPathElement::KVOPathElement(const KVOPathElement& other)
    : KVOBaseUnknown(),
      _entries(other._entries),
      _pos(other._pos),
      _onElement(other._onElement),
      _belowLeaf(other._belowLeaf),
      _interactiveContext(other._interactiveContext) {}

KVOPathElement& KVOPathElement::operator=(const KVOPathElement& other) {
  if (this != &other) {
    // Copy first: the old entries may hold the last reference to something other still needs.
    std::vector<Entry> copy = other._entries;
    // The old entries now sit in copy and are released at the end of this block, when the cursor
    // fields already match the new list.
    _entries.swap(copy);
    _pos = other._pos;
    _onElement = other._onElement;
    _belowLeaf = other._belowLeaf;
    _interactiveContext = other._interactiveContext;
  }
  return *this;
}

KVOPathElement::~KVOPathElement() = default;

KVOPathElement* KVOPathElement::Clone() const {
  auto* copy = new KVOPathElement(*this);
  copy->AddRef();  // the caller's reference
  return copy;
}

void KVOPathElement::InitToTopElement() {
  _pos = 0;
  _onElement = false;
  _belowLeaf = false;
}

void KVOPathElement::InitToLeafElement() {
  SetBelowLeaf();
}

void KVOPathElement::SetBelowLeaf() {
  _pos = GetSize();
  _onElement = false;
  _belowLeaf = true;
}

// _pos can be out of date while _belowLeaf is set, because Insert and EraseAt then leave it alone;
// the current size is the true gap.
int KVOPathElement::Gap() const {
  return _belowLeaf ? GetSize() : _pos;
}

KVOBaseUnknown* KVOPathElement::StepTo(int index) {
  if (index < 0) {
    InitToTopElement();
    return nullptr;
  }
  if (index >= GetSize()) {
    SetBelowLeaf();
    return nullptr;
  }
  _pos = index;
  _onElement = true;
  _belowLeaf = false;
  return _entries[index].object.get();
}

KVOBaseUnknown* KVOPathElement::NextChildElement() {
  // The element below a gap has the gap's own number, so only a cursor on an element adds one:
  // from element 1 this goes to 2, from gap 1 it goes to 1.
  return StepTo(_onElement ? _pos + 1 : Gap());
}

KVOBaseUnknown* KVOPathElement::NextFatherElement() {
  // With three elements, the gap below the leaf is 3 and this goes to 2, the leaf. From the gap
  // above the top it goes to -1, which StepTo answers with null.
  return StepTo((_onElement ? _pos : Gap()) - 1);
}

KVOBaseUnknown* KVOPathElement::CurrentElement() const {
  return _onElement ? _entries[_pos].object.get() : nullptr;
}

KVOBaseUnknown* KVOPathElement::GetChildOfCurrent() const {
  int below = _onElement ? _pos + 1 : Gap();
  return below < GetSize() ? _entries[below].object.get() : nullptr;
}

int KVOPathElement::IndexOf(KVOBaseUnknown* object) const {
  // Both sides are reduced to their identity, so that a different pointer to the same object still
  // matches.
  KVOBaseUnknown* wanted = KVOIdentityOf(object);
  if (!wanted) return -1;
  for (int i = 0; i < GetSize(); ++i)
    if (KVOIdentityOf(_entries[i].object.get()) == wanted) return i;
  return -1;
}

int KVOPathElement::FindElement(KVOBaseUnknown* object) {
  int i = IndexOf(object);
  if (i < 0) return 0;
  _pos = i;
  _onElement = true;
  _belowLeaf = false;
  return 1;
}

HRESULT KVOPathElement::FindElement(const IID& iid, void** out) const {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  for (int i = GetSize() - 1; i >= 0; --i) {
    KVOBaseUnknown* element = _entries[i].object.get();
    // A success code with a null pointer does not count, and a success code other than S_OK is
    // answered as S_OK.
    if (SUCCEEDED(element->QueryInterface(iid, out)) && *out) return S_OK;
    *out = nullptr;
  }
  return E_FAIL;
}

namespace {
// Answering by name cannot go through a query: the pointer it gives could not be released without its
// type. So the name is matched against the classes and late types of the element and against the
// bindings registered for an interface of that name.
bool Matches(KVOBaseUnknown* element, const char* name) {
  KVOBaseUnknown* object = element->GetImpl(0);
  KVOBaseUnknown* impl = element->GetImpl(1);
  if (object->IsAKindOf(name) || (impl && impl->IsAKindOf(name))) return true;
  return KVOBindingAnswers(object, name);
}

int DeepestMatch(const std::vector<KVOBaseUnknown*>& elements, const char* name) {
  if (!name) return -1;
  for (int i = static_cast<int>(elements.size()) - 1; i >= 0; --i)
    if (Matches(elements[i], name)) return i;
  return -1;
}
}  // namespace

KVOBaseUnknown* KVOPathElement::SearchObject(const char* name) const {
  std::vector<KVOBaseUnknown*> elements;
  for (const Entry& e : _entries) elements.push_back(e.object.get());
  int i = DeepestMatch(elements, name);
  return i < 0 ? nullptr : elements[i];
}

KVOPathElement* KVOPathElement::GetSubPath(const char* name) const {
  std::vector<KVOBaseUnknown*> elements;
  for (const Entry& e : _entries) elements.push_back(e.object.get());
  int i = DeepestMatch(elements, name);
  if (i < 0) return nullptr;
  // The clone's reference passes to the caller. With four entries and a match at index 1, entries
  // 3 and 2 are then erased, leaf first, and the match becomes the leaf.
  KVOPathElement* sub = Clone();
  while (sub->GetSize() > i + 1) sub->EraseAt(sub->GetSize() - 1);
  sub->InitToLeafElement();
  return sub;
}

// The index must be from 0 to GetSize(); the callers here take it from the size or from IndexOf.
void KVOPathElement::Insert(int index, KVOBaseUnknown* object) {
  Entry entry;
  entry.object = object;
  _entries.insert(_entries.begin() + index, std::move(entry));
  // The cursor keeps its element; a gap below the leaf stays below it and a gap at the insertion point
  // stays above the new element, so an init to an end followed by an add at that end still starts the
  // walk on the new element.
  if (_belowLeaf) return;
  // For an insertion at 1, a cursor on element 1 moves to 2 with its element, while a gap at 1
  // stays at 1, just above the new entry.
  if (_onElement ? index <= _pos : index < _pos) ++_pos;
}

void KVOPathElement::EraseAt(int index) {
  // Keep the entry alive until the vector is consistent again: its release may run arbitrary code.
  Entry gone = std::move(_entries[index]);
  _entries.erase(_entries.begin() + index);
  if (_belowLeaf) return;
  if (_onElement) {
    if (index < _pos)
      --_pos;
    else if (index == _pos)
      _onElement = false;  // the gap between its father and its former child
  } else if (index < _pos) {
    // A gap at 2 becomes 1 when entry 0 or 1 goes; erasing entry 2 or a later one leaves it in
    // place.
    --_pos;
  }
}

HRESULT KVOPathElement::AddChildElement(KVOBaseUnknown* object, KVOBaseUnknown* ref) {
  if (!object) return E_INVALIDARG;
  int at = GetSize();
  if (ref) {
    int r = IndexOf(ref);
    if (r < 0) return E_FAIL;
    at = r + 1;
  }
  Insert(at, object);
  return S_OK;
}

HRESULT KVOPathElement::AddFatherElement(KVOBaseUnknown* object, KVOBaseUnknown* ref) {
  if (!object) return E_INVALIDARG;
  int at = 0;
  if (ref) {
    at = IndexOf(ref);
    if (at < 0) return E_FAIL;
  }
  Insert(at, object);
  return S_OK;
}

HRESULT KVOPathElement::AddBrotherElement(KVOBaseUnknown* object) {
  if (!object) return E_INVALIDARG;
  if (!_onElement) return E_FAIL;
  // Brothers live in the entry, so they move and disappear with their element.
  _entries[_pos].brothers.emplace_back(object);
  return S_OK;
}

HRESULT KVOPathElement::RemoveElement(KVOBaseUnknown* object) {
  int i = IndexOf(object);
  if (i < 0) return E_FAIL;
  EraseAt(i);
  return S_OK;
}

HRESULT KVOPathElement::RemoveLeafElement() {
  if (_entries.empty()) return E_FAIL;
  EraseAt(GetSize() - 1);
  return S_OK;
}

void KVOPathElement::Empty() {
  // The entries are released when gone is destroyed, after the path is empty and the cursor reset,
  // so code run by a release sees a consistent path.
  std::vector<Entry> gone;
  gone.swap(_entries);
  InitToTopElement();
}

void KVOPathElement::Reverse() {
  int gap = Gap();
  std::reverse(_entries.begin(), _entries.end());
  if (_onElement) {
    // With four elements, a cursor on index 1 goes to 2, a gap at 1 goes to 3, the gap above the
    // top becomes the one below the leaf, and that one becomes gap 0.
    _pos = GetSize() - 1 - _pos;
  } else if (gap == 0) {
    SetBelowLeaf();
  } else {
    _pos = GetSize() - gap;
    _belowLeaf = false;
  }
}

void KVOPathElement::MoveElementsTo(KVOPathElement& target) {
  // Moving a path onto itself changes nothing, not even the cursor.
  if (&target == this) return;
  std::vector<Entry> moved;
  moved.swap(_entries);
  InitToTopElement();
  for (Entry& e : moved) {
    target.Insert(target.GetSize(), e.object.get());
    // Insert creates an entry without brothers, so they are handed to the entry just appended.
    target._entries.back().brothers = std::move(e.brothers);
  }
}

KVOBaseUnknown* KVOPathElement::GetElement(int index) const {
  if (index < 1 || index > GetSize()) return nullptr;
  return _entries[index - 1].object.get();
}

int KVOPathElement::GetBrotherCount() const {
  return _onElement ? static_cast<int>(_entries[_pos].brothers.size()) : 0;
}

KVOBaseUnknown* KVOPathElement::GetBrotherElement(int index) const {
  if (index < 1 || index > GetBrotherCount()) return nullptr;
  return _entries[_pos].brothers[index - 1].get();
}
