/*
 * Gives an interactive command its editor, selection sets, paths and part. The set accessors go
 * through GetEditor, and paths are added to the sets through GivePathElementFrom, which places an
 * object relative to GetWorkingPath. GetPart and GivePathElementFrom also consult the virtual
 * GiveMyFeature, so a derived command that overrides it changes both the part that is found and
 * the paths that are built. A stored working or active path wins over the path taken from the
 * editor.
 */
#include "KVOZOLTStateCommand.h"

#include "KVOCSO.h"
#include "KVOFrmEditor.h"
#include "KVOHSO.h"
#include "KVOIBuildPath.h"
#include "KVOIMechanicalFeature.h"
#include "KVOIPrtManagement.h"
#include "KVOISO.h"
#include "KVOIZOLTCmdHeaderManager.h"
#include "KVOKind.h"
#include "KVOPSO.h"
#include "KVOZOLTServices.h"

KVO_IMPLEMENT_CLASS(KVOZOLTStateCommand, Implementation, KVOStateCommand)

namespace {
KVOPathElement* AsPath(KVOBaseUnknown* object) {
  return object && object->IsAKindOf("KVOPathElement"_kind) ? dynamic_cast<KVOPathElement*>(object) : nullptr;
}

// The path handles hold a reference on what they are given; the command never changes it.
KVOClassHandle<KVOPathElement> Kept(const KVOPathElement* path) {
  return KVOClassHandle<KVOPathElement>(const_cast<KVOPathElement*>(path));
}

// The path the object's builder gives in the context; null when it gives none.
KVOPathElement* BuiltBy(KVOBaseUnknown* object, KVOPathElement* context) {
  KVOIBuildPath_var builder(object);
  KVOPathElement* path = nullptr;
  // A failed extraction counts as no path, whatever was written to path; an object without a
  // builder leaves path null.
  if (builder && FAILED(builder->ExtractPathElement(context, &path))) return nullptr;
  return path;
}

// A new reference for the caller.
KVOPathElement* Handed(const KVOClassHandle<KVOPathElement>& path) {
  // The handle keeps its own reference, so the caller's must be a second one; without it the
  // caller's release would take away the path the command still stores.
  if (path) path->AddRef();
  return path.get();
}
}  // namespace

KVOZOLTStateCommand::KVOZOLTStateCommand(const KVOString& id, KVOEngineBehavior behavior, KVOCommandMode mode,
                                         const KVOPathElement* workingPath, const KVOPathElement* activePath)
    : KVOStateCommand(id, behavior, mode), _workingPath(Kept(workingPath)), _activePath(Kept(activePath)) {}

KVOZOLTStateCommand::~KVOZOLTStateCommand() = default;

KVOFrmEditor* KVOZOLTStateCommand::GetEditor() const {
  if (KVOFrmEditor* editor = KVODialogAgent::GetEditor()) return editor;
  return KVOFrmEditor::GetCurrentEditor();
}

KVOCSO* KVOZOLTStateCommand::GetCSO() const {
  KVOFrmEditor* editor = GetEditor();
  return editor ? editor->GetCSO() : nullptr;
}

KVOHSO* KVOZOLTStateCommand::GetHSO() const {
  KVOFrmEditor* editor = GetEditor();
  return editor ? editor->GetHSO() : nullptr;
}

KVOPSO* KVOZOLTStateCommand::GetPSO() const {
  KVOFrmEditor* editor = GetEditor();
  return editor ? editor->GetPSO() : nullptr;
}

KVOISO* KVOZOLTStateCommand::GetISO() const {
  KVOFrmEditor* editor = GetEditor();
  return editor ? editor->GetISO() : nullptr;
}

KVOPathElement* KVOZOLTStateCommand::GetWorkingPath() const {
  // A stored path is handed out itself, not as a copy, so a caller that changes it changes what
  // the command works with from then on. The fallback below makes a fresh copy at each call.
  if (_workingPath) return Handed(_workingPath);
  KVOFrmEditor* editor = GetEditor();
  if (!editor) return nullptr;
  auto* path = new KVOPathElement(KVOZOLTServices::UIActivePathWithoutDocument(editor));
  path->AddRef();  // the caller's reference
  return path;
}

void KVOZOLTStateCommand::SetWorkingPath(const KVOPathElement* path) {
  // Null clears the stored path, after which GetWorkingPath follows the editor's UI-active path
  // again.
  _workingPath = Kept(path);
}

KVOPathElement* KVOZOLTStateCommand::GetActiveObjectPath() const {
  if (_activePath) return Handed(_activePath);
  // This result already carries the caller's reference, so it must not go through Handed.
  return GetWorkingPath();
}

void KVOZOLTStateCommand::SetActiveObjectPath(const KVOPathElement* path) {
  _activePath = Kept(path);
}

KVOISpecObject_var KVOZOLTStateCommand::GiveMyFeature() {
  return _currentFeature;
}

KVOListValKVOISpecObject_var KVOZOLTStateCommand::GiveMyFeatures() {
  KVOListValKVOISpecObject_var features;
  features.Append(GiveMyFeature());
  return features;
}

KVOStatusChangeRC KVOZOLTStateCommand::Cancel(KVOCommand*, KVONotification*) {
  return KVOStatusChangeRCCompleted;
}

KVOBaseUnknown* KVOZOLTStateCommand::AddInISO(KVOBaseUnknown* object) {
  if (KVOISO* iso = GetISO()) iso->AddElement(object);
  return object;
}

KVOPathElement* KVOZOLTStateCommand::AddPathIn(KVOBaseUnknown* object, AddToSet add) {
  KVOPathElement* path = GivePathElementFrom(object);
  KVOFrmEditor* editor = GetEditor();
  // Without an editor the path is not added anywhere but still goes back to the caller, who
  // releases it in either case.
  if (path && editor) add(editor, path);
  return path;
}

KVOPathElement* KVOZOLTStateCommand::AddInCSO(KVOBaseUnknown* object) {
  // The lambda captures nothing, which lets it convert to the plain function pointer AddToSet; a
  // capture would break that.
  return AddPathIn(object, [](KVOFrmEditor* e, KVOBaseUnknown* p) { return e->GetCSO()->AddElement(p, 1); });
}

KVOPathElement* KVOZOLTStateCommand::AddInHSO(KVOBaseUnknown* object) {
  return AddPathIn(object, [](KVOFrmEditor* e, KVOBaseUnknown* p) { return e->GetHSO()->AddElement(p); });
}

KVOPathElement* KVOZOLTStateCommand::AddInPSO(KVOBaseUnknown* object) {
  return AddPathIn(object, [](KVOFrmEditor* e, KVOBaseUnknown* p) { return e->GetPSO()->AddElement(p); });
}

HRESULT KVOZOLTStateCommand::AddElementsInHSO(KVOListPtrKVOBaseUnknown* objects) {
  if (!objects) return E_INVALIDARG;
  KVOHSO* hso = GetHSO();
  if (!hso) return E_FAIL;
  for (int i = 1; i <= objects->Size(); ++i) {
    KVOClassHandle<KVOPathElement> path;
    path.Attach(GivePathElementFrom((*objects)[i]));  // handed over with one reference
    // An object that gets no path is left out without changing the S_OK result.
    if (path) hso->AddElementInSeries(path.get());
  }
  // Comes after the loop so that all the paths form one series, and runs even when none was added.
  hso->EndAddElements();
  return S_OK;
}

void KVOZOLTStateCommand::EmptySO() {
  if (KVOCSO* cso = GetCSO()) cso->Empty(1);
  if (KVOHSO* hso = GetHSO()) hso->Empty();
  if (KVOPSO* pso = GetPSO()) pso->Empty();
}

KVOIPrtPart_var KVOZOLTStateCommand::GetPart() {
  KVOIMechanicalFeature_var feature(GiveMyFeature().get());
  if (feature) {
    if (KVOIPrtPart_var part = feature->GetPart().get()) return part;
  }
  KVOClassHandle<KVOPathElement> path;
  path.Attach(GetWorkingPath());  // handed over with one reference
  KVOIPrtPart_var part;
  void* found = nullptr;
  // Search hands its result over with a reference, so Attach takes it without adding one. A
  // success code other than S_OK leaves the part empty.
  if (path && path->Search(IID_KVOIPrtPart, &found) == S_OK) part.Attach(static_cast<KVOIPrtPart*>(found));
  return part;
}

KVOISpecObject_var KVOZOLTStateCommand::GetCurrentFeature() {
  KVOIPrtPart_var part = GetPart();
  return part ? part->GetCurrentFeature() : NULL_var;
}

void KVOZOLTStateCommand::SetCurrentFeature(KVOISpecObject* feature) {
  KVOIMechanicalFeature_var mechanical(feature);
  if (!mechanical) return;
  KVOIPrtManagement_var management(mechanical->GetPart().get());
  if (management) management->SetCurrentFeature(feature);
}

KVOPathElement* KVOZOLTStateCommand::GivePathElementFrom(KVOBaseUnknown* object) {
  if (KVOPathElement* path = AsPath(object)) {
    path->AddRef();  // the caller's reference
    return path;
  }
  KVOClassHandle<KVOPathElement> working;
  working.Attach(GetWorkingPath());  // handed over with one reference
  if (!working || !object) return nullptr;
  KVOPathElement* path = BuiltBy(object, working.get());
  // Here the builder belongs to the feature, so the object itself still has to be added below the
  // path it gives.
  if (!path && (path = BuiltBy(GiveMyFeature().get(), working.get()))) path->AddChildElement(object, nullptr);
  if (!path) {
    // The clone keeps the working path as it was; it may be the very path the command stores, and
    // adding the child to it would shift the paths built later.
    path = working->Clone();
    path->AddChildElement(object, nullptr);
  }
  return path;
}

void KVOZOLTStateCommand::SetActiveObject(KVOBaseUnknown* object) {
  KVOFrmEditor* editor = GetEditor();
  if (!editor) return;
  if (KVOPathElement* path = AsPath(object)) {
    editor->SetUIActiveObject(*path);
    return;
  }
  KVOClassHandle<KVOPathElement> path;
  path.Attach(GivePathElementFrom(object));  // handed over with one reference
  if (path) editor->SetUIActiveObject(*path.get());
}

void KVOZOLTStateCommand::UpdateIcons() {
  KVOFrmEditor* editor = GetEditor();
  KVOIZOLTCmdHeaderManager_var manager(editor);
  if (manager) manager->SetPart(KVOBaseUnknown_var(GetPart().get()));
}
