#pragma once
// A selection path that analyses itself: the deepest element answering an interface, the element of a
// class, the path cut just below an element, a path merged from two others, the path of any element
// in a context, and a readable name for traces. It copies the path it is given, so later changes of
// that path do not reach it. Paths handed out through an out parameter are new, with one reference
// for the caller.
#include "KVOHandle.h"
#include "KVOInterface.h"
#include "KVOPathElement.h"
#include "KVOUnicodeString.h"

class KVO_EXPORT KVOZOLTPathAnalyse : public KVOPathElement {
  KVO_DECLARE_CLASS
 public:
  // An empty path for null.
  explicit KVOZOLTPathAnalyse(const KVOPathElement* path);
  ~KVOZOLTPathAnalyse() override;

  using KVOPathElement::GetSubPath;
  using KVOPathElement::Search;

  // Null for an empty path.
  KVOBaseUnknown_var GetLeaf();
  // The element nearest the leaf that answers iid; null when none.
  KVOBaseUnknown_var Search(const IID& iid);
  // The element nearest the leaf whose implementation's class name is exactly className.
  KVOBaseUnknown_var SearchA(const char* className);

  // The second path's elements above the first path's top element go above a copy of the first path.
  // E_FAIL, out untouched, when either is null or the second path does not hold that top element.
  static HRESULT CreateMergedPath(const KVOPathElement* first, const KVOPathElement* second,
                                  KVOPathElement** out);
  // The path from the top down to the element (compared by implementation); E_FAIL and null when the
  // path does not hold it.
  HRESULT GetSubPath(const KVOBaseUnknown* element, KVOPathElement*& out);
  // Puts in front of name the texts of the elements from the leaf upward, "\" between them, counting
  // from 0 at the leaf: the element counted level is left out and the walk stops above it; a negative
  // level names the whole path. The leaf's text is joined to a non-empty name as it stands, with no
  // separator. Always 0.
  HRESULT PathName(KVOUnicodeString& name, int level);
  // A hook for a debugger: only in the development stage it computes the full name.
  void Dump();

  // The element's path: its own builder with the context, then without one, then its path access,
  // else a path of the element's implementation alone. E_FAIL for a null element.
  static HRESULT FromElemToPath(const KVOBaseUnknown* element, const KVOPathElement* context,
                                KVOPathElement*& out);
};
