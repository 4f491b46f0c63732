/*
 * Opens the window of a part or shape document and keeps the trees beside it showing what the part
 * publishes. A new document may first go to a name panel; otherwise CreatePartWindow loads, names
 * and shows it in one pass. RefreshPartGraph records the editor and listens for its close, so
 * until it has run no window counts as this object's and a default command is only stored. It
 * rebuilds the publications node, then asks the root providers, whose answers are merged and
 * matched against each tree. Closing the editor drops node and record, and the next refresh starts
 * them anew.
 */
#include "KVOPartEdit.h"

#include <memory>
#include <vector>

#include "KVO3DViewpoint.h"
#include "KVOAfrGetEditorFromDocument.h"
#include "KVOApplicationFrame.h"
#include "KVOBRepModeActive.h"
#include "KVOCommandHeader.h"
#include "KVODlgNotify.h"
#include "KVODocument.h"
#include "KVODocumentServices.h"
#include "KVOFrmEditor.h"
#include "KVOFrmEditorNotification.h"
#include "KVOFrmLayout.h"
#include "KVOFrmNavigGraphicWindow.h"
#include "KVOGofGetProductsFromPart.h"
#include "KVOGofProviderServices.h"
#include "KVOI3DCamera.h"
#include "KVOI3DGeoVisu.h"
#include "KVOICompoundContainer.h"
#include "KVOIContainer.h"
#include "KVOIDocumentEdit.h"
#include "KVOIDruPartInfrastructureSettingAtt.h"
#include "KVOIDruPartType.h"
#include "KVOIMfLoadMode.h"
#include "KVOINavigateObject.h"
#include "KVOIObjectRightsInSession.h"
#include "KVOIPathAccess.h"
#include "KVOIPersistentCamera.h"
#include "KVOIProduct.h"
#include "KVOIProviders.h"
#include "KVOIPrtContainer.h"
#include "KVOIPrtPart.h"
#include "KVOIQXFastVisualization.h"
#include "KVOIRedrawEvent.h"
#include "KVOISketch.h"
#include "KVOIUdfComparisonWindow.h"
#include "KVOIUpdateError.h"
#include "KVOIWindowWithGraph.h"
#include "KVOIWoxPartMultiViewer.h"
#include "KVOInit.h"
#include "KVOMfViewDefs.h"
#include "KVOMsgCatalog.h"
#include "KVONavigBox.h"
#include "KVOObject.h"
#include "KVOPartDoc.h"
#include "KVOPartEditor.h"
#include "KVOPrint3DRepImage.h"
#include "KVOPublishGraphNode.h"
#include "KVOQXRecordVersionPublic.h"
#include "KVORasterImage.h"
#include "KVOScriptIsRecording.h"
#include "KVOScriptIsReplaying.h"
#include "KVOSettingRepository.h"
#include "KVOSketcherRestrictedServices.h"
#include "KVOUILevelManager.h"
#include "KVOVisManager.h"
#include "KVOWoxGraphAnd3DWindow.h"
#include "KVOWoxObjectQueries.h"
#include "KVOWoxPanelNewPart.h"
#include "KVOWoxPanelNewShape.h"
#include "VirtualNode.h"

KVO_IMPLEMENT_EXTENSION(KVOPartEdit, DataExtension, KVOBaseUnknown, "KVOPart", "KVOShape")
KVO_TIE(KVOIDocumentEdit, KVOPartEdit)
KVO_TIE(KVOIPartGraph, KVOPartEdit)

namespace {
const char* const kPublication = "Publication";

// Outside the edit mode the document shows only what its load mode read, without its part feature.
bool InEditMode(KVODocument* document) {
  // Without the BRep mode every document counts as being edited, and so does one that has no load
  // mode to ask; otherwise only load mode 3 does.
  if (!KVOBRepModeActive()) return true;
  KVOIMfLoadMode_var mode(static_cast<KVOBaseUnknown*>(document));
  return !mode || mode->GetLoadMode() == 3;
}

bool IsShape(KVODocument* document) {
  return document->IsAKindOf("KVOShape");
}

// Only the first identificator is used and an empty string stands for none, which RefreshPartGraph
// treats as a failure for its own node.
KVOUnicodeString FirstIdentificator(KVOBaseUnknown* object) {
  KVOINavigateObject_var navigate(object);
  std::unique_ptr<KVOListValKVOUnicodeString> ids(navigate ? navigate->GetIdentificators() : nullptr);
  return ids && ids->Size() > 0 ? (*ids)[1] : KVOUnicodeString();
}

// A part made by a new document from another is asked for its name only where products are identified
// by their part number.
bool IdentificationAsked() {
  KVOSettingRepository* repository = KVOSettingRepository::GetRepository("ProductStructure", 0, 1, nullptr);
  int value = 0;
  // The read must answer with a positive result and the value itself must be positive; a missing
  // repository or a failed read therefore means no question.
  return repository && repository->ReadSetting("IdentType", value, 1) > 0 && value > 0;
}

KVOISpecObject_var FirstProduct(KVOBaseUnknown* of) {
  std::unique_ptr<KVOListValKVOBaseUnknown_var> products(KVOGofGetProductsFromPart(of));
  // The handle takes the product before the list, owned here, is deleted; an empty or missing list
  // gives a null handle.
  return KVOISpecObject_var(products && products->Size() > 0 ? (*products)[1].get() : nullptr);
}
}  // namespace

KVOPartEdit::~KVOPartEdit() {
  ForgetPublications();
  _newPartPanel = nullptr;
  _editor = nullptr;
}

KVODocument* KVOPartEdit::Document() const {
  KVOBaseUnknown* impl = ExtendedObject();
  return impl && impl->IsAKindOf("KVODocument") ? dynamic_cast<KVODocument*>(impl) : nullptr;
}

KVOBaseUnknown_var KVOPartEdit::RootContainer() {
  KVODocument* document = Document();
  if (!document) return KVOBaseUnknown_var();
  // The part container is read on demand in the edit mode.
  if (IsNotInLoadMode() && InEditMode(document))
    if (KVOICompoundContainer_var compound = document->GetCompoundContainer())
      compound->FindContainer("KVOPrtCont");
  KVOInit_var init(static_cast<KVOBaseUnknown*>(document));
  return KVOBaseUnknown_var(init ? init->GetRootContainer("KVOIContainer") : nullptr);
}

KVOISpecObject_var KVOPartEdit::GetPartFeature() {
  KVODocument* document = Document();
  // Outside the edit mode the answer is null whatever the part's state, so callers need their own
  // way on: the root container for the path, the document for the products.
  if (!document || !InEditMode(document)) return KVOISpecObject_var();
  KVOIPrtContainer_var container(RootContainer().get());
  return container ? container->GetPart() : KVOISpecObject_var();
}

KVOFrmWindow* KVOPartEdit::OpenDefaultWindow(KVOFrmEditor* editor) {
  if (!editor) return nullptr;
  int options = 0;
  if (!NeedsNamePanel(options)) return CreatePartWindow(editor, KVOUnicodeString());
  editor->SetDefaultCommand("SelectHeader");
  KVODocument* document = Document();
  // Either panel ends itself once it opened the window or gave the document up.
  if (IsShape(document))
    new KVOWoxPanelNewShape(this, editor, document);
  else
    _newPartPanel = new KVOWoxPanelNewPart(this, editor, document, options);
  return nullptr;
}

bool KVOPartEdit::NeedsNamePanel(int& options) {
  options = 0;
  KVODocument* document = Document();
  if (!document || document->IsSaved() || _creationOrigin == 0) return false;
  const int origin = _creationOrigin;
  _creationOrigin = 0;  // a document is asked for its name once at most
  // The origin is already used up here, so a call made while a script records or replays spends
  // the single question too.
  if (KVOScriptIsRecording() || KVOScriptIsReplaying()) return false;
  if (KVOUILevelManager::IRD_NEWPART_PANEL() && KVOQXRecordVersionPublic::IsNormalOrRecordGE(4)) {
    KVOIDruPartInfrastructureSettingAtt_var settings = KVOWoxObjectQueries::PartInfrastructureSettings();
    unsigned char panel = 0;
    if (!settings || FAILED(settings->GetNewPartPanelMode(panel)) || !panel) return false;
    // Origin 1 gets the panel with its creation options. Origin 2 goes on to IdentificationAsked
    // and, if that says yes, gets the panel with options 0. So with the panel switched on, origin
    // 1 answers true with options 1 on the first call and false with options 0 on the second.
    if (origin != 2) {
      options = 1;
      return true;
    }
  }
  return IdentificationAsked();
}

KVOWoxGraphAnd3DWindow* KVOPartEdit::CreatePartWindow(KVOFrmEditor* editor, const KVOUnicodeString& name) {
  KVODocument* document = Document();
  if (!document) return nullptr;
  const bool editMode = InEditMode(document);
  KVOBaseUnknown_var object;
  if (editMode) {
    KVOISpecObject_var part = GetPartFeature();
    if (!part) {
      // Said, rather than leave the user with no window and no reason.
      KVOPartEditor::ReportLoadError(document, "ERR_0008");
      return nullptr;
    }
    object = part.get();
  } else {
    KVOInit_var init(static_cast<KVOBaseUnknown*>(document));
    object = init ? init->GetRootContainer("KVOIContainer") : nullptr;
  }
  if (KVOIQXFastVisualization_var fast = static_cast<KVOBaseUnknown*>(document)) {
    KVOIPrtContainer_var container(RootContainer().get());
    fast->LoadAndMapCache(KVOBaseUnknown_var(container.get()));
  }
  const bool shape = IsShape(document);
  KVOISpecObject_var product;
  if (editMode) {
    if (!KVOIPrtPart_var(object.get())) return nullptr;
    product = FirstProduct(object.get());
    // A part without a product is an error; a shape without one is normal and goes on with a null
    // product.
    if (!shape && !product) {
      KVOPartEditor::ReportLoadError(document, "ERR_0008");
      return nullptr;
    }
  }
  const char* suffix = shape ? ".KVOShape" : ".KVOPart";
  KVOUnicodeString title = name;
  bool renameProduct = false;
  if (!name.IsEmpty()) {
    // Bracket is checked and set as Bracket.KVOPart, or Bracket.KVOShape for a shape. The links
    // follow only after both steps succeed, while a refused file name still leaves the title, and
    // where allowed the part number, to be set from name.
    if (SUCCEEDED(KVODocumentServices::CheckFileName(name + suffix)) &&
        SUCCEEDED(document->SetDocumentName(name + suffix)))
      KVODocumentServices::UpdateDocumentLinks(document);
    renameProduct = true;
  } else {
    title = KVOUnicodeString(document->GetDisplayName());
    title.ReplaceAll(suffix, "");
  }
  // An unsaved document already pointed at by others keeps its product's part number, unless its
  // type says it is without product.
  if (renameProduct && !document->IsSaved() && document->IsPointedBy(1).Size() > 0) {
    unsigned char withoutProduct = 0;
    KVOIDruPartType_var type(static_cast<KVOBaseUnknown*>(document));
    renameProduct = type && SUCCEEDED(type->IsWithoutProduct(withoutProduct)) && withoutProduct == 1;
  }
  if (renameProduct && !document->IsSaved() && !shape)
    if (KVOIProduct_var numbered = product.get()) numbered->SetPartNumber(KVOString(title.str()));

  // Only a layout holds a window: without one there is nowhere to show it.
  KVOFrmLayout* layout = KVOFrmLayout::GetCurrentLayout();
  if (!layout) return nullptr;
  KVOClassHandle<KVOWoxGraphAnd3DWindow> window(new KVOWoxGraphAnd3DWindow(
      "KVOFrmWindow", object, editor, KVOUnicodeString(MfDefault3DView), IID_KVOI3DGeoVisu));
  window->SetBaseName(title);
  KVOUnicodeString view(MfDefault3DView);
  if (KVOIWoxPartMultiViewer_var viewer = object.get()) view = viewer->GetView();
  // A part that fixes no view lets each window show its own: this one its default view.
  if (view == KVOUnicodeString(MfUnsetView)) view = KVOUnicodeString(MfDefault3DView);
  if (view != KVOUnicodeString(MfDefault3DView))
    window->UpdateViewNames(view, 0);
  else if (!window->GetDisplayName().IsEmpty())
    window->SetBaseName(title + " : " + window->GetDisplayName());

  if (KVOIObjectRightsInSession_var rights = static_cast<KVOBaseUnknown*>(document)) {
    // editable starts at 1 so that a failed query raises no notice. The notice only informs: the
    // window is added to the layout afterwards all the same.
    int editable = 1;
    if (SUCCEEDED(rights->QueryRights(editable, 0)) && editable == 0) {
      KVOClassHandle<KVODlgNotify> notice(
          new KVODlgNotify(KVOApplicationFrame::GetFrameMainWindow(), "Info", 0x4000000));
      notice->DisplayBlocked(KVOMsgCatalog::BuildMessage("KVOHalvorn", "EditErrorProtected"),
                             KVOMsgCatalog::BuildMessage("KVOHalvorn", "EditError"));
      notice->RequestDelayedDestruction();
    }
  }
  // The stored command is not cleared, so later windows opened here receive it too.
  if (!_defaultCommand.IsEmpty() && editor) editor->SetDefaultCommand(_defaultCommand);
  // Handing over to the layout comes last, when title, view and command are set; the local handle
  // ends on return and the layout then holds the window.
  layout->AddNewWindow(window.get());
  return window.get();
}

void KVOPartEdit::SetWindowDefaultCommand(const KVOString& command) {
  // Before RefreshPartGraph has recorded an editor there is nothing to start the command in, so it
  // waits for CreatePartWindow. Afterwards a name with no header in the list is silently ignored.
  if (!_editor) {
    _defaultCommand = command;
    return;
  }
  if (KVOCommandHeader* header = KVOCommandHeader::GetHeaderFromList(command)) header->StartCommand();
}

KVOPathElement KVOPartEdit::GetPathToActivate() {
  KVOPathElement path;
  KVOISpecObject_var part = GetPartFeature();
  if (!part) {
    if (KVOBaseUnknown_var root = RootContainer()) path = KVOPathElement(root->GetImpl());
    return path;
  }
  KVOIPrtPart_var prt(part.get());
  if (KVOISketch_var sketch = prt ? KVOISketch_var(prt->GetCurrentFeature().get()) : KVOISketch_var()) {
    // Only a sketch that was being edited gives its own path; in the other cases, a failed query
    // included, the part's path is used below.
    int inEdition = 0;
    if (SUCCEEDED(KVOSketcherRestrictedServices::WasSkecthInEdition(sketch, inEdition)) && inEdition)
      if (KVOIPathAccess_var access = sketch.get()) {
        KVOClassHandle<KVOPathElement> stored;
        // The path comes with one reference, taken over by stored; the caller gets a copy, so the
        // original can go at the end of the block.
        stored.Attach(access->GetPath());
        if (stored) return *stored.get();
      }
  }
  return KVOPathElement(part->GetImpl());
}

void KVOPartEdit::ClearUpdateErrors() {
  KVOISpecObject_var part = GetPartFeature();
  // A part that is up to date is left alone, without a walk through its container.
  if (!part || part->IsUpToDate(nullptr)) return;
  KVOIContainer_var container(RootContainer().get());
  if (!container) return;
  KVOListValKVOBaseUnknown_var members;
  if (FAILED(container->ListMembersHere("KVOIUpdateError", members))) return;
  for (int i = 1; i <= members.Size(); ++i)
    if (KVOIUpdateError_var error = members[i].get()) error->UnsetUpdateError();
}

KVORasterImage* KVOPartEdit::RenderImage(unsigned short format, int width, int height) {
  KVOISpecObject_var part = GetPartFeature();
  KVOIVisu_var visu = part ? KVOWoxObjectQueries::VisuOf(part.get(), IID_KVOI3DGeoVisu) : KVOIVisu_var();
  // This return precedes the attachment below, so there is nothing to detach yet.
  if (!visu) return nullptr;
  const KVOPathElement path(part->GetImpl());
  auto viewpoint = std::make_unique<KVO3DViewpoint>();
  const std::vector<IID> iids{IID_KVOI3DGeoVisu};
  // The part is attached to a temporary viewpoint while its representation is fetched or built and
  // drawn. DetachFrom has to get the same path, viewpoint and interface list.
  KVOVisManager::GetVisManager()->AttachTo(&path, viewpoint.get(), iids, nullptr, 0);
  KVORep* rep = visu->GiveRep();
  if (!rep) rep = visu->BuildRep();
  KVORasterImage* data = nullptr;
  if (rep) {
    KVOClassHandle<KVOPrint3DRepImage> image(new KVOPrint3DRepImage(rep, width, height));
    KVOICamera* kept = nullptr;
    KVOIPersistentCamera_var persistent(static_cast<KVOBaseUnknown*>(Document()));
    if (persistent) persistent->GetCamera(kept);
    KVOBaseUnknown_var held;
    held.Attach(kept);  // takes the camera's reference over
    KVOI3DCamera_var camera(held.get());
    // Without a stored camera the image keeps the viewpoint it came with.
    if (KVO3DViewpoint* placed = image->GetViewpoint(); placed && camera) {
      // The camera numbers its projections the other way round.
      if (camera->GetProjectionType() == 0) {
        placed->SetProjectionType(KVO3DViewpoint::Conic);
        placed->SetAngle(static_cast<float>(camera->GetAngle()));
      } else if (camera->GetProjectionType() == 1) {
        placed->SetProjectionType(KVO3DViewpoint::Parallel);
        placed->SetZoom(static_cast<float>(camera->GetZoom()));
      }
      placed->SetOrigin(KVOMathPointf(camera->GetOrigin()));
      placed->SetSightDirection(KVOMathPointf(camera->GetSightDirection()));
      placed->SetUpDirection(KVOMathPointf(camera->GetUpDirection()));
      placed->SetTarget(KVOMathPointf(camera->GetTarget()));
      if (KVOSupport* support = image->GetSupport())
        placed->Reframe(static_cast<float>(width), static_cast<float>(height), support->GetMMPerUnit(),
                        support->GetRatioWH());
    }
    data = image->RenderFormat(format, 0.0);
  }
  // Detached on every path, a part that shows nothing too.
  KVOVisManager::GetVisManager()->DetachFrom(&path, viewpoint.get(), iids, 1);
  return data;
}

HRESULT KVOPartEdit::RefreshPartGraph() {
  KVOFrmLayout* layout = KVOFrmLayout::GetCurrentLayout();
  // No layout means no trees to refresh, which counts as success; a missing document does not.
  if (!layout) return S_OK;
  KVODocument* document = Document();
  if (!document) return E_FAIL;
  KVOFrmEditor* editor = KVOAfrGetEditorFromDocument(static_cast<KVOBaseUnknown*>(document));
  if (!editor) {
    KVOFrmWindow* current = layout->GetCurrentWindow();
    // With no editor of its own the document may still be on show in a comparison window, whose
    // editor then stands in; with any other current window there is nothing to do.
    if (!current || !KVOIUdfComparisonWindow_var(static_cast<KVOBaseUnknown*>(current))) return S_OK;
    editor = current->GetEditor();
  }
  const bool shape = IsShape(document);
  if (!shape && !_productPublisher) {
    KVOISpecObject_var product;
    if (InEditMode(document)) {
      KVOISpecObject_var part = GetPartFeature();
      if (!part) return E_FAIL;
      product = FirstProduct(part.get());
    } else {
      product = FirstProduct(static_cast<KVOBaseUnknown*>(document));
    }
    _productPublisher = product.get();
    if (!_productPublisher) return E_FAIL;
    KVOIProduct_var asProduct(product.get());
    KVOBaseUnknown_var reference = asProduct ? asProduct->GetReferenceProduct() : KVOBaseUnknown_var();
    _referencePublisher = reference.get();
    if (!_referencePublisher) _referencePublisher = _productPublisher;
  }
  if (!shape && !_referencePublisher) return E_FAIL;
  // Recorded once: the first editor stays until its close event, so the callback is not added
  // again at each refresh.
  if (!_editor && editor) {
    _editor = editor;
    AddCallback(layout, KVOFrmEditor::EDITOR_CLOSE_ENDED(), KVO_CALLBACK_METHOD(KVOPartEdit::OnEditorClosed),
                static_cast<KVOBaseUnknown*>(editor));
  }
  if (!_publicationsNode) {
    _publicationsNode = new VirtualNode(kPublication);
    _publicationsNode->AddRef();
    *_publicationsNode << KVOUnicodeString("KVOPublishGraphNode");
    _publicationsNode->SetCollapseDepth(-1);
  }
  // The node survives between refreshes but its children are rebuilt, so withdrawn publications
  // disappear.
  _publicationsNode->Empty();
  int count = 0;
  if (!shape) {
    KVOListValKVOUnicodeString* listed = nullptr;
    // Names come from the reference product, the objects behind them from the product itself. The
    // list is owned here from now on, and the loop is bounded by both the count and the list's
    // real size.
    _referencePublisher->ListPublicationNames(listed, count);
    std::unique_ptr<KVOListValKVOUnicodeString> names(listed);
    if (count > 0 && names) {
      for (int i = 1; i <= count && i <= names->Size(); ++i) {
        KVOBaseUnknown_var published;
        _productPublisher->GetPublishedObject((*names)[i], published);
        KVOUnicodeString publication = (*names)[i];
        KVOBaseUnknown_var node(new KVOPublishGraphNode(publication, published));
        _publicationsNode->AppendIfTypeOK(node);
      }
      if (KVOIRedrawEvent_var redraw = static_cast<KVOBaseUnknown*>(_publicationsNode)) redraw->Redraw();
    }
  }
  const KVOUnicodeString rootName = FirstIdentificator(_publicationsNode);
  if (rootName.IsEmpty()) return E_FAIL;
  for (int w = 1; w <= layout->GetWindowCount(); ++w) {
    KVONavigBox* tree = TreeOf(layout->GetWindow(w));
    if (!tree) continue;
    bool found = false;
    // Roots are compared by identificator rather than by address. Leaving the loop right after
    // RemoveRoot avoids going on through roots that have just changed. With 2 publications and no
    // such root the node is added; with 0 and a root it is removed; a shape keeps count at 0.
    for (const KVOBaseUnknown_var& root : tree->GetAllRoots())
      if (FirstIdentificator(root.get()) == rootName) {
        found = true;
        if (count == 0) tree->RemoveRoot(_publicationsNode);
        break;
      }
    if (!found && count > 0) tree->AddRoot(_publicationsNode);
  }
  RefreshRootProviders();
  return S_OK;
}

KVONavigBox* KVOPartEdit::TreeOf(KVOFrmWindow* window) const {
  // Until an editor is recorded every window gives null here, and windows of other editors are
  // left untouched.
  if (!window || !_editor || window->GetEditor() != _editor) return nullptr;
  if (auto* navig = dynamic_cast<KVOFrmNavigGraphicWindow*>(window)) return navig->GetNavigBox();
  KVOIWindowWithGraph_var graph(static_cast<KVOBaseUnknown*>(window));
  return graph ? graph->GetGraph() : nullptr;
}

HRESULT KVOPartEdit::RefreshRootProviders() {
  KVODocument* document = Document();
  if (!document) return S_OK;
  // Made and registered with the document once; a second registration would put another provider
  // in the list read below.
  if (!_rootProvider) {
    KVOClassHandle<KVOObject> made(new KVOObject("KVOW7MCont_NavigProvider"));
    if (KVOINavigRootProvider_var provider = static_cast<KVOBaseUnknown*>(made.get())) {
      _rootProvider = provider;
      if (KVOIProviders_var providers = static_cast<KVOBaseUnknown*>(document))
        providers->AddProvider(IID_KVOINavigRootProvider, provider.get());
    }
  }
  KVOListValKVOBaseUnknown_var providers;
  // A failed listing leaves the trees as they are, whereas one failing provider below is only
  // skipped: the roots it gave before are then no longer listed and leave the trees.
  if (FAILED(KVOGofProviderServices::ListProvidersFromObject(static_cast<KVOBaseUnknown*>(document),
                                                             IID_KVOINavigRootProvider, providers)))
    return S_OK;
  KVOListValKVOBaseUnknown_var extra;
  for (int i = 1; i <= providers.Size(); ++i) {
    KVOINavigRootProvider_var provider(providers[i].get());
    KVOListValKVOBaseUnknown_var* given = nullptr;
    if (!provider || FAILED(provider->GetRoots(static_cast<KVOBaseUnknown*>(document), given))) continue;
    std::unique_ptr<KVOListValKVOBaseUnknown_var> roots(given);
    if (roots)
      for (int r = 1; r <= roots->Size(); ++r) extra.Append((*roots)[r]);
  }
  SyncTreeRoots(&extra);
  return S_OK;
}

HRESULT KVOPartEdit::SyncTreeRoots(const KVOListValKVOBaseUnknown_var* roots) {
  if (!roots) return E_FAIL;
  KVOFrmLayout* layout = KVOFrmLayout::GetCurrentLayout();
  if (!layout) return S_OK;
  auto listed = [roots](KVOBaseUnknown* object) {
    for (int i = 1; i <= roots->Size(); ++i)
      if ((*roots)[i] && (*roots)[i]->IsEqual(object)) return true;
    return false;
  };
  for (int w = 1; w <= layout->GetWindowCount(); ++w) {
    KVONavigBox* tree = TreeOf(layout->GetWindow(w));
    if (!tree) continue;
    // This is a copy, so removing roots does not disturb the loop. From document, A, B with B and
    // C wanted, A is removed and C added, giving document, B, C.
    const std::vector<KVOBaseUnknown_var> shown = tree->GetAllRoots();
    // The first root is the document's own.
    for (size_t r = 1; r < shown.size(); ++r) {
      KVOBaseUnknown* root = shown[r].get();
      // The publications node is spared here even when no provider lists it, because
      // RefreshPartGraph decides on it from the number of publications.
      const bool publications = _publicationsNode && root->IsEqual(_publicationsNode);
      if (!publications && !listed(root)) tree->RemoveRoot(root);
    }
    const std::vector<KVOBaseUnknown_var> kept = tree->GetAllRoots();
    for (int i = 1; i <= roots->Size(); ++i) {
      KVOBaseUnknown* wanted = (*roots)[i].get();
      bool there = false;
      for (const KVOBaseUnknown_var& root : kept) there = there || (wanted && root->IsEqual(wanted));
      if (wanted && !there) tree->AddRoot(wanted);
    }
  }
  return S_OK;
}

void KVOPartEdit::OnEditorClosed(KVOCallbackEvent, void*, KVONotification* notification, KVOSubscriberData,
                                 KVOCallback) {
  auto* closed = dynamic_cast<KVOFrmEditorNotification*>(notification);
  if (!closed || !_editor || closed->GetEditor() != _editor) return;
  // The publishers and the root provider stay for the next editor; only the node, the callback and
  // the editor are let go.
  ForgetPublications();
  if (KVOFrmLayout* layout = KVOFrmLayout::GetCurrentLayout())
    RemoveCallbacksOn(layout, KVOFrmEditor::EDITOR_CLOSE_ENDED());
  _editor = nullptr;
}

void KVOPartEdit::ForgetPublications() {
  // Both the destructor and the close event come here, so a second call must find nothing to do:
  // the pointer is cleared after its one reference is given back.
  if (!_publicationsNode) return;
  _publicationsNode->Empty();
  _publicationsNode->Release();
  _publicationsNode = nullptr;
}
