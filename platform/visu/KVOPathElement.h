#pragma once
// A path of objects from the top (root) down to the leaf, with a cursor for walks.
//
// The cursor is either on an element or in the gap between two elements (or beyond an end):
// - InitToLeafElement puts it below the leaf, so the first NextFatherElement gives the leaf itself;
// - InitToTopElement puts it above the top, so the first NextChildElement gives the top itself;
// - FindElement(object) puts it on the object: NextChildElement then gives the element just below it,
//   NextFatherElement the element just above it;
// - a step past an end answers null and leaves the cursor beyond that end.
// Edits keep the cursor on the same element; removing the current element leaves the cursor in its
// gap, so the next steps still give its father and its former child.
//
// Elements are held with a reference; the walk and lookup operations that answer a raw pointer add
// none (the pointer stays valid while the path holds the element). Each position may also hold
// brothers of its element (siblings found by a decode, such as the analytic parts of a face).
#include <vector>

#include "KVOBaseUnknown.h"
#include "KVOHandle.h"

class KVOPathElement : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOPathElement();
  // A path of one element, with the cursor above it.
  explicit KVOPathElement(KVOBaseUnknown* object);
  KVOPathElement(const KVOPathElement& other);
  KVOPathElement& operator=(const KVOPathElement& other);
  ~KVOPathElement() override;

  // A new copy of the path's own class, with one reference for the caller.
  virtual KVOPathElement* Clone() const;

  // Walks.
  void InitToTopElement();
  void InitToLeafElement();
  void InitToTopObject() { InitToTopElement(); }
  void InitToLeafObject() { InitToLeafElement(); }
  KVOBaseUnknown* NextChildElement();
  KVOBaseUnknown* NextFatherElement();
  KVOBaseUnknown* NextChildObject() { return NextChildElement(); }
  KVOBaseUnknown* NextFatherObject() { return NextFatherElement(); }
  // The element under the cursor, or null when the cursor is in a gap.
  KVOBaseUnknown* CurrentElement() const;
  // The element just below the current one (or below the gap), without moving; null at the leaf.
  KVOBaseUnknown* GetChildOfCurrent() const;

  // 1 and the cursor on the object when the path holds it (compared by identity), else 0.
  int FindElement(KVOBaseUnknown* object);
  // The element nearest the leaf that answers iid: exactly S_OK with the interface pointer and one
  // reference in *out; E_FAIL with *out null when none does. A path that holds more than its elements
  // (a graphic path's point and normal) answers that too.
  virtual HRESULT FindElement(const IID& iid, void** out) const;
  HRESULT Search(const IID& iid, void** out) const { return FindElement(iid, out); }
  // The element nearest the leaf that answers the interface of that name, or whose implementation is a
  // kind of that class; null when none.
  KVOBaseUnknown* SearchObject(const char* name) const;
  // A new path (one reference) from the top down to the element SearchObject(name) finds; null when none.
  KVOPathElement* GetSubPath(const char* name) const;

  // Edits. A null object is refused with E_INVALIDARG; a reference element not on the path with E_FAIL.
  // Below the leaf, or directly below ref.
  HRESULT AddChildElement(KVOBaseUnknown* object, KVOBaseUnknown* ref = nullptr);
  // Above the top, or directly above ref.
  HRESULT AddFatherElement(KVOBaseUnknown* object, KVOBaseUnknown* ref = nullptr);
  // A sibling of the current element; E_FAIL when the cursor is not on an element.
  HRESULT AddBrotherElement(KVOBaseUnknown* object);
  // The first occurrence from the top; E_FAIL when the path does not hold it.
  HRESULT RemoveElement(KVOBaseUnknown* object);
  HRESULT RemoveLeafElement();
  void Empty();
  // Top becomes leaf; the cursor stays on the same element (or in the mirrored gap).
  void Reverse();
  // Appends this path's elements, top first, below target's leaf, and empties this path.
  void MoveElementsTo(KVOPathElement& target);

  int GetSize() const { return static_cast<int>(_entries.size()); }
  int IsEmpty() const { return _entries.empty() ? 1 : 0; }
  // From 1 (the top) to GetSize() (the leaf); null outside.
  KVOBaseUnknown* GetElement(int index) const;
  KVOBaseUnknown* GetTopElement() const { return GetElement(1); }
  KVOBaseUnknown* GetLeafElement() const { return GetElement(GetSize()); }
  // Brothers of the current element, from 1; none when the cursor is in a gap.
  int GetBrotherCount() const;
  KVOBaseUnknown* GetBrotherElement(int index) const;

  // Set by viewers on the paths of a pick; 3 means no B-Rep decoding.
  int GetInteractiveContext() const { return _interactiveContext; }
  void SetInteractiveContext(int context) { _interactiveContext = context; }

 private:
  struct Entry {
    KVOBaseUnknown_var object;
    std::vector<KVOBaseUnknown_var> brothers;
  };
  int IndexOf(KVOBaseUnknown* object) const;
  void Insert(int index, KVOBaseUnknown* object);
  void EraseAt(int index);
  // Moves to index (a valid position or one beyond an end) and answers the element there.
  KVOBaseUnknown* StepTo(int index);

  std::vector<Entry> _entries;
  void SetBelowLeaf();
  int Gap() const;

  // On _entries[_pos] when _onElement; else below the leaf when _belowLeaf (whatever is added there),
  // else in the gap just above _pos.
  int _pos = 0;
  bool _onElement = false;
  bool _belowLeaf = false;
  int _interactiveContext = 0;
};
