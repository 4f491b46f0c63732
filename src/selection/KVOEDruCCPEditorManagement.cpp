/*
 * Tells copy and paste code what the current editor offers, asking for that editor anew on each
 * call and keeping no state between calls. GetTargetPath sends each kind to its own search, which
 * looks in the selection first and then falls back to the UI-active path, an object's own path or
 * one built upward from it. Selection entries are borrowed, so they get an AddRef before they are
 * returned; clones and built paths go out with the reference they already carry.
 */
#include "KVOEDruCCPEditorManagement.h"

#include <sstream>

#include "KVOCCP_Actor.h"
#include "KVOCSO.h"
#include "KVOFrmEditor.h"
#include "KVOI3DGeometricalElement.h"
#include "KVOIBasicTool.h"
#include "KVOIBuildPath.h"
#include "KVOIMf3DAxisSystem.h"
#include "KVOIPathAccess.h"
#include "KVOIPrtContainer.h"
#include "KVOIPrtPart.h"
#include "KVOISpecObject.h"
#include "KVOIVisuHierarchy.h"
#include "KVOMfFeatureServices.h"
#include "KVOPrtSpecObjectIterator.h"
#include "MfCcpTrace.h"

KVO_IMPLEMENT_EXTENSION(KVOEDruCCPEditorManagement, DataExtension, KVOBaseUnknown, "KVOGofServices")
KVO_BOA(KVOIDruCCPEditorManagement, KVOEDruCCPEditorManagement)

namespace {
const MfCcpTrace g_trace("QXccp");

// One trace line, its text written only while the trace is active.
template <class Text>
void Trace(Text text) {
  if (!g_trace.IsActive()) return;
  std::ostringstream stream;
  text(stream);
  g_trace.DumpNow(stream);
}
// A literal fits this overload and the template equally well, and C++ then prefers the plain
// function; otherwise the text would be called as if it were a function.
void Trace(const char* line) {
  Trace([line](std::ostream& s) { s << line; });
}

// A new path for the caller: the object's own path, or null.
KVOPathElement* OwnPath(const KVOBaseUnknown_var& object) {
  KVOIPathAccess_var access(object);
  return access ? access->GetPath() : nullptr;
}

// An empty path becomes null instead of an empty clone, so callers need only test the pointer.
KVOPathElement* Copy(const KVOPathElement& path) {
  return path.IsEmpty() ? nullptr : path.Clone();
}

// Borrowed from the selection, without a reference for the caller; null when the entry is not a
// path.
KVOPathElement* PathIn(KVOCSO* selection, int index) {
  return KVOImplAs<KVOPathElement>(selection->GetElement(index), 0);
}

// The object's visualisation parent, or its father when it has no visualisation hierarchy.
KVOBaseUnknown_var UpwardOf(const KVOBaseUnknown_var& object) {
  // An object with a hierarchy never falls through to its father: if the hierarchy names no
  // parent, the climb ends here. Of several parents only the first is followed, and the handle
  // holds it while the iterator is deleted.
  if (KVOIVisuHierarchy_var hierarchy{object}) {
    KVOPrtSpecObjectIterator* parents = nullptr;
    KVOBaseUnknown_var first;
    if (SUCCEEDED(hierarchy->GetVisuParent(parents)) && parents) first = parents->next();
    delete parents;
    return first;
  }
  KVOISpecObject_var spec(object);
  KVOISpecObject_var father;
  if (spec) father.Attach(spec->GetFather());  // handed over with one reference
  return KVOBaseUnknown_var(father);
}

KVOPathElement* UpwardPath(const KVOBaseUnknown_var& object) {
  auto* path = new KVOPathElement(object.get());
  path->AddRef();  // the caller's
  // An object that is no spec object leaves current null, so the path holds that object alone. For
  // an element in a body in a part without parent, the first step adds the body, the second the
  // part, and the third finds nothing and ends the loop.
  KVOBaseUnknown_var current{KVOISpecObject_var(object)};
  for (int step = 0; current && step < KVOEDruCCPEditorManagement::kMaxUpwardSteps; ++step) {
    current = UpwardOf(current);
    if (current) path->AddFatherElement(current.get());
  }
  return path;
}
}  // namespace

const MfCcpTrace& KVOEDruCCPEditorManagement::GetTrace() {
  return g_trace;
}

int KVOEDruCCPEditorManagement::NoCurrentEditor() {
  return KVOFrmEditor::GetCurrentEditor() ? 0 : 1;
}

int KVOEDruCCPEditorManagement::GetCCPType() {
  return KVOCCP_Actor::GetCCPType();
}

// All conditions are tested before the editor is touched, so a failure leaves its current axis
// system as it was.
HRESULT KVOEDruCCPEditorManagement::SetLocalAxisSystem(const KVOBaseUnknown_var& axisSystem) {
  KVOFrmEditor* editor = KVOFrmEditor::GetCurrentEditor();
  KVOIMf3DAxisSystem_var axes(axisSystem);
  KVOMathAxis axis;
  if (!editor || !axes || FAILED(axes->GetAxis(axis))) return E_FAIL;
  editor->SetCurrentLocalAxisSystem(axis, nullptr, 0);
  return S_OK;
}

KVOPathElement* KVOEDruCCPEditorManagement::GetTargetPath(int kind, const KVOBaseUnknown_var& container,
                                                          const char* interfaceName,
                                                          const KVOBaseUnknown_var& reference) {
  switch (kind) {
    case 1:
      return PastePath(container);
    case 2:
      // The names are told apart by the very text the interface gives, not by an equal one.
      if (interfaceName == KVOIBasicTool::ClassName()) return ReferencePath(reference, interfaceName, false);
      if (interfaceName == KVOI3DGeometricalElement::ClassName())
        return ReferencePath(reference, interfaceName, true);
      return nullptr;
    case 3:
      return SelectionPath();
    default:
      return nullptr;
  }
}

KVOPathElement* KVOEDruCCPEditorManagement::PastePath(const KVOBaseUnknown_var& container) {
  KVOFrmEditor* editor = KVOFrmEditor::GetCurrentEditor();
  KVOIPrtContainer_var partContainer(container);
  if (!editor) return partContainer ? OwnPath(KVOBaseUnknown_var(partContainer->GetPart())) : nullptr;
  Trace(" - > recuperation du target path : en l occurence UIActive  ");
  KVOCSO* selection = editor->GetCSO();
  // Walks backwards, so with parts in entries 1 and 3 the path of entry 3 is returned. The
  // container is not compared: a selected path that holds a part wins whatever container was
  // given.
  for (int i = selection->GetSize(); i >= 1; --i) {
    KVOPathElement* path = PathIn(selection, i);
    if (path && path->SearchObject(KVOIPrtPart::ClassName())) {
      Trace("      * operation reussi : Target KVOPathElement recupere ");
      path->AddRef();  // the caller's
      return path;
    }
  }
  KVOPathElement& active = editor->GetUIActiveObject();
  if (!container) return Copy(active);
  // Stays null for a container that is no part container; build is then null as well, and the copy
  // of the active path at the end is the answer.
  KVOBaseUnknown_var part(partContainer ? KVOBaseUnknown_var(partContainer->GetPart())
                                        : KVOBaseUnknown_var());
  KVOIBuildPath_var build(part);
  if (!active.IsEmpty() && build) {
    KVOPathElement* built = nullptr;
    if (SUCCEEDED(build->ExtractPathElement(&active, &built)) && built) return built;
    // The active path exists but could not be turned into a path to this part, so the part's own
    // path is given in its place.
    return OwnPath(part);
  }
  return Copy(active);
}

KVOPathElement* KVOEDruCCPEditorManagement::ReferencePath(const KVOBaseUnknown_var& reference,
                                                          const char* interfaceName, bool geometry) {
  Trace(" - > recuperation dans le CSO du KVOPathElement correspondant au feature reference ");
  KVOFrmEditor* editor = KVOFrmEditor::GetCurrentEditor();
  auto fallback = [&reference, geometry] { return geometry ? UpwardPath(reference) : OwnPath(reference); };
  // The geometry case goes on without an editor: the size is then 0, the loop does not run, and
  // the upward path is returned after the trace lines.
  if (!editor && !geometry) return fallback();
  KVOCSO* selection = editor ? editor->GetCSO() : nullptr;
  const int size = selection ? selection->GetSize() : 0;
  Trace([size, geometry](std::ostream& s) {
    s << (geometry ? "   * Nombre d elements contenus dans le CSO :"
                   : "   * Nombre d elements contenus dans le CSO : ")
      << size;
  });
  Trace([&reference](std::ostream& s) {
    s << "   * Nom du feature donne en tant que  reference : "
      << KVOMfFeatureServices::GetFeatureFullName(reference.get()).str();
  });
  for (int i = size; i >= 1; --i) {
    Trace(
        [i](std::ostream& s) { s << "      * Traitement du " << i << " eme element contenu dans le CSO "; });
    KVOPathElement* path = PathIn(selection, i);
    KVOBaseUnknown* found = path ? path->SearchObject(interfaceName) : nullptr;
    // The object found by name must also answer the interface itself, and it must be the
    // reference. A path that leads to another body or element is passed over and the walk goes on.
    const bool answers = geometry ? !!KVOI3DGeometricalElement_var(found) : !!KVOIBasicTool_var(found);
    if (found && answers && KVOBaseUnknown_var(found) == reference) {
      Trace("      * operation reussi : KVOPathElement recupere ");
      path->AddRef();  // the caller's
      return path;
    }
  }
  return fallback();
}

KVOPathElement* KVOEDruCCPEditorManagement::SelectionPath() {
  KVOFrmEditor* editor = KVOFrmEditor::GetCurrentEditor();
  // An empty selection gives none, as the walk of the selection finds nothing to answer.
  if (!editor || editor->GetCSO()->GetSize() == 0) return nullptr;
  // Only entry 1 is looked at, unlike the other two searches, which start from the last entry and
  // try them all.
  if (KVOPathElement* first = PathIn(editor->GetCSO(), 1)) {
    first->AddRef();  // the caller's
    return first;
  }
  return editor->GetUIActiveObject().Clone();
}
