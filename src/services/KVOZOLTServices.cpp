/*
 * Answers questions about one wrapped feature and about the current editor's active object, sets
 * and tools. Part is the hub for the feature: the current feature, the main tool and the external
 * reference tool are all read from the part it finds. The editor is looked up anew on each call,
 * and without one the lookups give an empty path or null. Lists of tools pass through the same
 * steps, with private sets removed first, then duplicates, then a sort by alias.
 */
#include "KVOZOLTServices.h"

#include <memory>

#include "KVOCSO.h"
#include "KVOCheck.h"
#include "KVODocument.h"
#include "KVOFrmEditor.h"
#include "KVOFrmLayout.h"
#include "KVOFrmWindow.h"
#include "KVOGofSetServices.h"
#include "KVOHSO.h"
#include "KVOIAlias.h"
#include "KVOICkeParmFactory.h"
#include "KVOIContainer.h"
#include "KVOIContainerOfDocument.h"
#include "KVOICstInternal.h"
#include "KVOIDescendants.h"
#include "KVOIDimDimensionStyle.h"
#include "KVOIDocRoots.h"
#include "KVOILinkableObject.h"
#include "KVOIParmPublisher.h"
#include "KVOIPathAccess.h"
#include "KVOIProduct.h"
#include "KVOISpecVisible.h"
#include "KVOIUdfComparisonWindow.h"
#include "KVOInterfaceCast.h"
#include "KVOKind.h"
#include "KVOPSO.h"
#include "KVOWoxObjectQueries.h"

using namespace KVOWoxObjectQueries;

namespace {
// A missing interface or a failed query counts as not shown here, whereas IsSpecObjectVisible
// reports the failure to its caller.
bool IsShown(KVOBaseUnknown* object) {
  KVOISpecVisible_var visible(object);
  CATLONG32 state = 0;
  return visible && SUCCEEDED(visible->GetShow(nullptr, state)) && state == 0;
}

// A RootFunctionalSet is sorted under the alias of its father instead of its own.
KVOIAlias_var AliasForSort(const KVOISpecObject_var& tool) {
  if (tool->IsAKindOf("RootFunctionalSet"_kind)) return KVOIAlias_var(FatherOf(tool).get());
  return KVOIAlias_var(tool.get());
}
}  // namespace

KVOZOLTServices::KVOZOLTServices(KVOBaseUnknown* object) : _feature(object) {}

KVOZOLTServices::~KVOZOLTServices() = default;

KVOFrmEditor* KVOZOLTServices::Editor() {
  return KVOFrmEditor::GetCurrentEditor();
}

KVOPathElement KVOZOLTServices::ActivePath() {
  KVOFrmEditor* editor = Editor();
  return editor ? editor->GetActivePath() : KVOPathElement();
}

KVOPathElement KVOZOLTServices::UIActivePath() {
  KVOFrmEditor* editor = Editor();
  return editor ? KVOPathElement(editor->GetUIActiveObject()) : KVOPathElement();
}

// The editor must not be null. The document is removed from a copy, so the editor's active path
// keeps it.
KVOPathElement KVOZOLTServices::UIActivePathWithoutDocument(KVOFrmEditor* editor) {
  KVOPathElement copy(editor->GetUIActiveObject());
  KVOBaseUnknown* top = copy.GetTopElement();
  if (top && top->GetImpl()->IsAKindOf("KVODocument"_kind)) copy.RemoveElement(top);
  return copy;
}

// A comparison window answers first with its compared object. When the window is of another kind,
// or gives no object, the leaf object of the editor's active path is used.
KVOBaseUnknown* KVOZOLTServices::UIActiveObject() {
  if (KVOFrmLayout* layout = KVOFrmLayout::GetCurrentLayout()) {
    KVOIUdfComparisonWindow_var comparison(layout->GetCurrentWindow());
    if (comparison) {
      KVOBaseUnknown_var object;
      if (SUCCEEDED(comparison->GetComparedObject(nullptr, object)) && object && object->GetImpl())
        return object->GetImpl();
    }
  }
  KVOPathElement path = UIActivePath();
  path.InitToLeafObject();
  return path.NextFatherElement();
}

void KVOZOLTServices::EmptySO() {
  KVOFrmEditor* editor = Editor();
  if (!editor) return;
  if (KVOHSO* hso = editor->GetHSO()) hso->Empty();
  if (KVOPSO* pso = editor->GetPSO()) pso->Empty();
  if (KVOCSO* cso = editor->GetCSO()) cso->Empty(1);
}

// The show state is turned round: state 0 means shown and gives flag 1, any other state gives 0.
HRESULT KVOZOLTServices::IsSpecObjectVisible(const KVOBaseUnknown* object, unsigned char& flag) {
  KVOISpecVisible_var visible(const_cast<KVOBaseUnknown*>(object));
  if (!visible) return E_FAIL;
  CATLONG32 state = 0;
  // A failed query says nothing about the show state, so the flag keeps what the caller had.
  if (FAILED(visible->GetShow(nullptr, state))) return E_FAIL;
  flag = state == 0 ? 1 : 0;
  return S_OK;
}

void KVOZOLTServices::PutIntoCSO(KVOBaseUnknown* object) {
  KVOFrmEditor* editor = Editor();
  KVOCSO* cso = editor ? editor->GetCSO() : nullptr;
  if (!cso) return;
  KVOZOLTServices services(object);
  KVOClassHandle<KVOPathElement> path;
  path.Attach(services.MakePathElement(nullptr));  // handed over with one reference
  if (!path) return;
  cso->AddElement(path.get(), 1);
}

// The list is emptied first, so E_FAIL comes with an empty list. Success can also leave it empty,
// when the part has no tool that is public and shown.
HRESULT KVOZOLTServices::GetVisiblePublicTools(KVOListValKVOISpecObject_var& tools) {
  tools.RemoveAll();
  KVOFrmEditor* pEditor = Editor();
  KVO_CHECK(pEditor);
  KVOIPrtPart_var part;
  if (pEditor) {
    void* out = nullptr;
    if (pEditor->GetUIActiveObject().Search(IID_KVOIPrtPart, &out) == S_OK)
      part.Attach(static_cast<KVOIPrtPart*>(out));
  }
  KVOIDescendants_var descendants(part.get());
  if (!descendants) return E_FAIL;
  descendants->GetAllChildren("KVOIBasicTool", tools);
  if (tools.Size() > 0) {
    // With keepReserved true the two excluded bodies are not compared, so null can stand for them.
    RemovePrivateSets(tools, NULL_var, NULL_var, true);
    tools.RemoveDuplicates();
    tools.QuickSort(&CompareToolsByAlias);
  }
  // Running from the end means a removal shifts only elements that have already been examined, and
  // the sorted order is kept.
  for (int i = tools.Size(); i >= 1; --i)
    if (!IsShown(tools[i])) tools.RemovePosition(i);
  return S_OK;
}

KVODocument* KVOZOLTServices::Document() const {
  KVOILinkableObject_var linkable(_feature);
  return linkable ? linkable->GetDocument() : nullptr;
}

// Null when the feature has no container or its container is not a part container; Part then tries
// the document instead.
KVOIPrtContainer_var KVOZOLTServices::Container() const {
  if (!_feature) return NULL_var;
  KVOIContainer_var container;
  container.Attach(_feature->GetFeatContainer());  // handed over with one reference
  return KVOIPrtContainer_var(container.get());
}

// The feature's container is asked first and its answer is final, even if it is null. Otherwise
// the first root of the document decides: a product gives the part behind its shape
// representation, any other root must be the part itself.
KVOIPrtPart_var KVOZOLTServices::Part() const {
  if (!_feature) return NULL_var;
  if (KVOIPrtContainer_var container = Container()) return KVOIPrtPart_var(container->GetPart().get());
  KVOIDocRoots_var docRoots(Document());
  if (!docRoots) return NULL_var;
  // The list of roots belongs to the caller, and the unique_ptr deletes it on every way out.
  std::unique_ptr<KVOListValKVOBaseUnknown_var> roots(docRoots->GiveDocRoots());
  if (!roots || roots->Size() < 1) return NULL_var;
  KVOBaseUnknown_var first = (*roots)[1];
  if (KVOIProduct_var product = first.get()) {
    KVOBaseUnknown_var rep;
    product->GetShapeRep(rep, 0);
    return KVOIPrtPart_var(rep.get());
  }
  return KVOIPrtPart_var(first.get());
}

KVOISpecObject_var KVOZOLTServices::CurrentFeature() const {
  KVOIPrtPart_var part = Part();
  return part ? part->GetCurrentFeature() : NULL_var;
}

KVOIBasicTool_var KVOZOLTServices::MainTool() const {
  KVOIPrtPart_var part = Part();
  return part ? KVOIBasicTool_var(part->GetMainBody().get()) : NULL_var;
}

KVOIBasicTool_var KVOZOLTServices::ExternalReferenceTool() const {
  KVOIPrtPart_var part = Part();
  return part ? KVOIBasicTool_var(part->GetExternalReferenceBody().get()) : NULL_var;
}

// The two routes start from different objects: the current feature counts only if it is itself a
// tool, and the fallback climbs from the wrapped feature, not from the current one.
KVOIBasicTool_var KVOZOLTServices::CurrentTool() const {
  if (KVOIBasicTool_var current = CurrentFeature().get()) return current;
  return KVOIBasicTool_var(Father(IID_KVOIBasicTool).get());
}

// Puts the feature's own path below the UI active path, then the child below that. Without a path
// from the feature, a copy of the active path takes its place. The caller releases the result.
KVOPathElement* KVOZOLTServices::MakePathElement(KVOBaseUnknown* child) const {
  KVOFrmEditor* editor = Editor();
  if (!editor) return nullptr;
  KVOPathElement copy = UIActivePathWithoutDocument(editor);
  KVOIPathAccess_var access(_feature);
  KVOPathElement* path = access ? access->GetPath() : nullptr;
  if (path) {
    // The walk must go from the leaf up, because each element is put above the ones before it. An
    // active path Product/Part and a feature path Body/Pad add Part, then Product, and give
    // Product/Part/Body/Pad.
    copy.InitToLeafElement();
    while (KVOBaseUnknown* element = copy.NextFatherElement()) path->AddFatherElement(element, nullptr);
  } else {
    path = new KVOPathElement(copy);
    path->AddRef();  // the caller's reference
  }
  if (child) path->AddChildElement(child, nullptr);
  return path;
}

void KVOZOLTServices::RemovePrivateSets(KVOListValKVOISpecObject_var& tools,
                                        const KVOISpecObject_var& excluded1,
                                        const KVOISpecObject_var& excluded2, bool keepReserved) {
  // A removal moves the next element into the freed position, which is then examined in turn.
  int i = 1;
  while (i <= tools.Size()) {
    // This refers into the list, so the verdict is stored in remove before RemovePosition changes
    // what stands there.
    const KVOISpecObject_var& tool = tools[i];
    bool remove = KVOGofSetServices::IsAGSOrAnOGS(tool, 2) == S_OK;
    if (!keepReserved && (tool == excluded1 || tool == excluded2)) remove = true;
    if (remove)
      tools.RemovePosition(i);
    else
      ++i;
  }
}

// Private and reserved bodies are taken out only if the wrapped feature is itself a part.
// Otherwise the list is still freed of duplicates and sorted, though the result is E_FAIL, so that
// code does not mean an untouched list. A nonzero keep leaves the reserved bodies in.
HRESULT KVOZOLTServices::ComputeAvailableTools(KVOListValKVOISpecObject_var& tools, int keep) {
  if (tools.Size() == 0) return E_FAIL;
  KVOIPrtPart_var part(_feature);
  HRESULT result = E_FAIL;
  if (part) {
    RemovePrivateSets(tools, part->GetExternalReferenceBody(), part->GetSecondReservedBody(), keep != 0);
    result = S_OK;
  }
  tools.RemoveDuplicates();
  tools.QuickSort(&CompareToolsByAlias);
  return result;
}

// The order for QuickSort, brought down to -1, 0 or 1. Null entries and tools without an alias
// compare as equal to everything, so their place in the sorted list is not defined.
int KVOZOLTServices::CompareToolsByAlias(KVOISpecObject_var* first, KVOISpecObject_var* second) {
  if (!first || !second || !*first || !*second || *first == *second) return 0;
  KVOIAlias_var a = AliasForSort(*first), b = AliasForSort(*second);
  if (!a || !b) return 0;
  int order = a->GetAlias().Compare(b->GetAlias());
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

// A visitor from the document's parameter factory collects the feature's children, and those with
// a dimension style are kept. The list is emptied first and filled only at the end, so it is empty
// after a failure.
HRESULT KVOZOLTServices::GetParameters(KVOListValKVOBaseUnknown_var& parameters, unsigned char all) {
  parameters.RemoveAll();
  if (!_feature) return E_FAIL;
  KVOIContainerOfDocument_var ofDocument(Document());
  KVOBaseUnknown_var container;
  if (ofDocument) ofDocument->GetSpecContainer(container);
  KVOICkeParmFactory_var factory(container.get());
  KVOIParmPublisher_var publisher(_feature);
  if (!factory || !publisher) return E_FAIL;
  // Declared before the visitor, which is given its address, so that it is destroyed after the
  // visitor has been released.
  KVOListValKVOBaseUnknown_var visited;
  KVOBaseUnknown_var visitor;
  visitor.Attach(factory->CreateVisitor(IID_KVOISpecObject, &visited));
  if (!visitor) return E_FAIL;
  publisher->VisitChildren(visitor, 1);
  visited.RemoveDuplicates();
  for (const KVOBaseUnknown_var& element : visited) {
    if (!KVOIDimDimensionStyle_var(element.get())) continue;
    bool keep = all != 0;
    if (!keep) {
      KVOICstInternal_var internal(element.get());
      KVOBaseUnknown_var constrained;
      // An element that is no constraint is kept at once, without the call. For a constraint the
      // comma runs the query first and then tests what it found, so one with no constrained
      // element is left out.
      keep = !internal || (internal->GetConstrainedElement(constrained, 1), !!constrained);
    }
    if (keep) parameters.Append(element);
  }
  return S_OK;
}

// When GetParameters fails its list is empty, so no style is touched and the failure is passed on.
HRESULT KVOZOLTServices::DisplayParameters(unsigned char show, unsigned char all) {
  KVOListValKVOBaseUnknown_var parameters;
  HRESULT result = GetParameters(parameters, all);
  for (const KVOBaseUnknown_var& parameter : parameters)
    if (KVOIDimDimensionStyle_var style = parameter.get()) style->SetDisplay(show);
  return result;
}

// The search starts at the feature's father, so the feature itself is not returned even if it
// answers iid.
KVOBaseUnknown_var KVOZOLTServices::Father(IID iid) const {
  for (KVOISpecObject_var father = FatherOf(_feature); father; father = FatherOf(father))
    if (KVOAnswersIID(father, iid)) return KVOBaseUnknown_var(father.get());
  return NULL_var;
}

// Each step prefers the visual parent and takes the specification father only where there is none.
// If F has only a father G, and G has a visual parent H, then G is tested first and H next.
KVOBaseUnknown_var KVOZOLTServices::VisuFather(IID iid) const {
  KVOISpecObject_var step(_feature);
  while (step) {
    KVOISpecObject_var next = VisuParentOf(step);
    if (!next) next = FatherOf(step);
    if (next && KVOAnswersIID(next, iid)) return KVOBaseUnknown_var(next.get());
    step = next;
  }
  return NULL_var;
}

// Climbs from the current feature and returns the last step before the wrapped one. With Body over
// Pad over Sketch, Sketch current and Body wrapped, the answer is Pad. It is null when the current
// feature is the wrapped one or lies outside it, and only visual parents are followed, with no
// fallback to fathers.
KVOISpecObject_var KVOZOLTServices::ChildTowardsCurrentFeature() {
  if (!_feature) return NULL_var;
  KVOBaseUnknown* wrapped = _feature->GetImpl();
  KVOISpecObject_var from = CurrentFeature();
  while (from) {
    KVOISpecObject_var parent = VisuParentOf(from);
    // Compared by implementation, because the two handles may hold different interfaces of the
    // same object.
    if (parent && parent->GetImpl() == wrapped) return from;
    from = parent;
  }
  return NULL_var;
}
