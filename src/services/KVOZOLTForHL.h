#pragma once
// Shows objects to the user without changing the model: a highlighter puts objects or their paths into
// one kind of selection set, or highlights their nodes in the specification tree, remembers what it put
// there and takes it all out again on Unlight or when it goes. In a comparison window it works on that
// window's sets and tree instead of the editor's.
#include "KVOBaseUnknown_WR.h"
#include "KVOHandle.h"
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOPathElement.h"

class KVOCSO;
class KVOHSO;
class KVOISO;
class KVONavigController;

class KVO_EXPORT KVOZOLTForHL {
 public:
  enum SOType : int {
    CSO = 0,
    HSO = 1,
    ISO = 2,
    FurtiveISO = 3,
    Tree = 4,
    // The second interactive set of a comparison window.
    SecondISO = 5
  };

  KVOZOLTForHL();
  explicit KVOZOLTForHL(SOType type);
  ~KVOZOLTForHL();
  KVOZOLTForHL(const KVOZOLTForHL&) = delete;
  KVOZOLTForHL& operator=(const KVOZOLTForHL&) = delete;

  void SetType(SOType type);

  // The sets in use, found once and then kept (one reference each); null when there is none. The
  // first interactive set found stays whatever type is asked later.
  KVOCSO* GetCSO();
  KVOHSO* GetHSO();
  KVOISO* GetISO(SOType type);
  // The current selection set in use, looked up on each call; no reference added.
  static KVOCSO* GetCurrentCSO();

  // keep 0 first takes out what was highlighted. Interactive types show the object in an envelope.
  HRESULT Highlight(KVOBaseUnknown* object, int keep);
  // keep 0 first takes out what was highlighted. The current and highlighted sets take the path.
  HRESULT Highlight(const KVOPathElement* path, int keep);
  // Replaces what was highlighted: the paths built from the context for the current and highlighted
  // sets, the objects' nodes for the tree (E_FAIL when no node was highlighted).
  HRESULT Highlight(const KVOListValKVOBaseUnknown_var& objects, const KVOPathElement* context);
  HRESULT Unlight();

 private:
  void FindNavigController();
  HRESULT HighlightNodes(const KVOListValKVOBaseUnknown_var& objects);
  void AddPath(KVOPathElement* path);

  KVOListValKVOBaseUnknown_var _paths;
  KVOListValKVOBaseUnknown_var _nodes;
  KVOListValKVOBaseUnknown_var _envelopes;
  SOType _type;
  // The tree's controller belongs to its window, which may close first.
  KVOBaseUnknown_WR _navigController;
  KVOClassHandle<KVOCSO> _cso;
  KVOClassHandle<KVOHSO> _hso;
  KVOClassHandle<KVOISO> _iso;
};
