/*
 * Highlights objects in the place the type selects and remembers what it added, so that it can
 * take back just that. Paths go to the highlight or current selection set, envelopes around
 * objects go to an interactive set, and in the tree the graph nodes are lit directly. The sets
 * come from a comparison window when one is current, otherwise from the editor, and are looked up
 * at first use. Unlight undoes what was kept for the current type, and the destructor calls it.
 */
#include "KVOZOLTForHL.h"

#include <memory>
#include <utility>

#include "KVOCSO.h"
#include "KVOCheck.h"
#include "KVOFrmEditor.h"
#include "KVOFrmLayout.h"
#include "KVOFrmNavigGraphicWindow.h"
#include "KVOHSO.h"
#include "KVOIGraphNode.h"
#include "KVOISO.h"
#include "KVOIUdfComparisonWindow.h"
#include "KVONavigBox.h"
#include "KVONavigController.h"
#include "KVOWoxIsoEnvelope.h"
#include "KVOZOLTPathAnalyse.h"

namespace {
KVOFrmWindow* CurrentWindow() {
  KVOFrmLayout* layout = KVOFrmLayout::GetCurrentLayout();
  return layout ? layout->GetCurrentWindow() : nullptr;
}

// The current window when it compares a user feature: its sets and tree stand in for the editor's.
KVOIUdfComparisonWindow_var ComparisonWindow() {
  return KVOIUdfComparisonWindow_var(CurrentWindow());
}

KVOHSO* CurrentHSO() {
  if (KVOIUdfComparisonWindow_var comparison = ComparisonWindow()) return comparison->GetHSO(0);
  KVOFrmEditor* editor = KVOFrmEditor::GetCurrentEditor();
  return editor ? editor->GetHSO() : nullptr;
}

KVOISO* CurrentISO(KVOZOLTForHL::SOType type) {
  KVOFrmEditor* editor = KVOFrmEditor::GetCurrentEditor();
  KVOIUdfComparisonWindow_var comparison = ComparisonWindow();
  switch (type) {
    case KVOZOLTForHL::ISO:
      if (comparison) return comparison->GetISO(0);
      return editor ? editor->GetISO() : nullptr;
    // The furtive set comes from the editor even in a comparison window, whereas the second set
    // exists only in a comparison window.
    case KVOZOLTForHL::FurtiveISO:
      return editor ? editor->GetFurtiveISO() : nullptr;
    case KVOZOLTForHL::SecondISO:
      return comparison ? comparison->GetISO(1) : nullptr;
    default:
      return nullptr;
  }
}

bool IsInteractive(KVOZOLTForHL::SOType type) {
  return type == KVOZOLTForHL::ISO || type == KVOZOLTForHL::FurtiveISO || type == KVOZOLTForHL::SecondISO;
}
}  // namespace

KVOZOLTForHL::KVOZOLTForHL() : KVOZOLTForHL(HSO) {}

KVOZOLTForHL::KVOZOLTForHL(SOType type) : _type(type) {
  // Only the Tree type needs the controller; it is taken from the window that is current at this
  // moment, not at each highlight.
  if (_type == Tree) FindNavigController();
}

KVOZOLTForHL::~KVOZOLTForHL() {
  _navigController = nullptr;
  // Works from the kept lists, so the controller dropped above is not needed to turn nodes off.
  Unlight();
}

void KVOZOLTForHL::SetType(SOType type) {
  _type = type;
  if (_type == Tree) FindNavigController();
}

void KVOZOLTForHL::FindNavigController() {
  // Cleared first, so a window without a navigation box leaves no controller of an earlier window
  // behind.
  _navigController = nullptr;
  KVOFrmWindow* window = CurrentWindow();
  KVONavigBox* box = nullptr;
  if (auto* navigWindow = dynamic_cast<KVOFrmNavigGraphicWindow*>(window))
    box = navigWindow->GetNavigBox();
  else if (KVOIUdfComparisonWindow_var comparison = window)
    box = comparison->GetNavigBox(0);
  if (box) _navigController = box->GetController();
}

KVOCSO* KVOZOLTForHL::GetCurrentCSO() {
  if (KVOIUdfComparisonWindow_var comparison = ComparisonWindow()) return comparison->GetCSO(0);
  KVOFrmEditor* editor = KVOFrmEditor::GetCurrentEditor();
  return editor ? editor->GetCSO() : nullptr;
}

KVOCSO* KVOZOLTForHL::GetCSO() {
  // Once found, the set is kept, so a later removal reaches the set the paths were added to even
  // if another window or editor has become current. While none is found, each call looks again.
  if (!_cso) _cso = KVOClassHandle<KVOCSO>(GetCurrentCSO());
  return _cso.get();
}

KVOHSO* KVOZOLTForHL::GetHSO() {
  if (!_hso) _hso = KVOClassHandle<KVOHSO>(CurrentHSO());
  return _hso.get();
}

KVOISO* KVOZOLTForHL::GetISO(SOType type) {
  if (!_iso) _iso = KVOClassHandle<KVOISO>(CurrentISO(type));
  return _iso.get();
}

void KVOZOLTForHL::AddPath(KVOPathElement* path) {
  _paths.Append(KVOBaseUnknown_var(path));
  if (_type == HSO) {
    if (KVOHSO* hso = GetHSO()) hso->AddElement(path);
  } else if (_type == CSO) {
    if (KVOCSO* cso = GetCSO()) cso->AddElement(path, 1);
  }
}

HRESULT KVOZOLTForHL::Highlight(KVOBaseUnknown* object, int keep) {
  if (keep == 0) Unlight();
  if (!IsInteractive(_type)) return S_OK;
  KVOISO* iso = GetISO(_type);
  if (!iso) return S_OK;
  KVOClassHandle<KVOWoxIsoEnvelope> envelope(new KVOWoxIsoEnvelope);
  envelope->SetObject(object);
  // The set receives the envelope, not the object, so Unlight needs this list to find what it must
  // remove.
  _envelopes.Append(KVOBaseUnknown_var(envelope.get()));
  iso->AddElement(envelope.get());
  return S_OK;
}

HRESULT KVOZOLTForHL::Highlight(const KVOPathElement* path, int keep) {
  if (keep == 0) Unlight();
  // The sets hold the caller's path itself, so that it is found there by identity.
  if (path) AddPath(const_cast<KVOPathElement*>(path));
  return S_OK;
}

HRESULT KVOZOLTForHL::Highlight(const KVOListValKVOBaseUnknown_var& objects, const KVOPathElement* context) {
  if (_type == Tree) return HighlightNodes(objects);
  // Lists of objects are not shown in the interactive sets: the call succeeds without even
  // clearing what is lit.
  if (IsInteractive(_type)) return S_OK;
  Unlight();
  for (const KVOBaseUnknown_var& object : objects) {
    if (!object) continue;
    KVOPathElement* built = nullptr;
    // An object that gives no path is skipped, and the call still succeeds. The handle below takes
    // over the reference on the path that was built.
    if (FAILED(KVOZOLTPathAnalyse::FromElemToPath(object.get(), context, built))) continue;
    KVOClassHandle<KVOPathElement> path;
    path.Attach(built);
    if (path) AddPath(path.get());
  }
  return S_OK;
}

HRESULT KVOZOLTForHL::HighlightNodes(const KVOListValKVOBaseUnknown_var& objects) {
  auto* controller = dynamic_cast<KVONavigController*>(_navigController.Raw());
  if (!controller) {
    KVO_CHECK_MSG(false, "ExpressionCheck:_navig_controller");
    return E_FAIL;
  }
  bool unlit = false;
  int highlighted = 0;
  for (const KVOBaseUnknown_var& object : objects) {
    std::unique_ptr<KVOListValKVOBaseUnknown_var> elements(controller->GetAssociatedElements(object.get()));
    // Objects without elements in the tree clear nothing, so when no object has any, the earlier
    // highlight stays and the result is E_FAIL.
    if (!elements || elements->Size() == 0) continue;
    // Once for the whole list: every object's nodes join those of the objects before it.
    if (!unlit) {
      Unlight();
      unlit = true;
    }
    for (const KVOBaseUnknown_var& element : *elements) {
      KVOIGraphNode_var node(element.get());
      if (!node) continue;
      _nodes.Append(KVOBaseUnknown_var(node.get()));
      node->SetHighlight(1);
      ++highlighted;
    }
  }
  // Only graph nodes count: elements of other kinds alone give E_FAIL, with the earlier nodes
  // already turned off.
  return highlighted > 0 ? S_OK : E_FAIL;
}

HRESULT KVOZOLTForHL::Unlight() {
  // Each list is taken out first: what the sets and nodes call while they change cannot reach it.
  if (_type == Tree) {
    const KVOListValKVOBaseUnknown_var nodes = std::exchange(_nodes, {});
    // Nodes are turned off in the reverse of the order in which they were lit.
    for (int i = nodes.Size(); i >= 1; --i)
      if (KVOIGraphNode_var node = nodes[i].get()) node->SetHighlight(0);
  } else if (IsInteractive(_type)) {
    const KVOListValKVOBaseUnknown_var envelopes = std::exchange(_envelopes, {});
    if (KVOISO* iso = GetISO(_type))
      for (int i = envelopes.Size(); i >= 1; --i) iso->RemoveElement(envelopes[i].get(), 0);
  } else {
    const KVOListValKVOBaseUnknown_var paths = std::exchange(_paths, {});
    for (const KVOBaseUnknown_var& path : paths) {
      if (_type == HSO) {
        if (KVOHSO* hso = GetHSO()) hso->RemoveElement(path.get());
      } else if (KVOCSO* cso = GetCSO()) {
        cso->RemoveElement(path.get());
      }
    }
  }
  return S_OK;
}
