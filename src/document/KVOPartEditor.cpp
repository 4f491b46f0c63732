/*
 * Gives a part or shape document its one editor, made on request and kept until it closes.
 * RequestEditor first checks that part and geometry could be read and reports an error key to the
 * session when not; only then does it reuse the editor or build one. A new editor gets drag and
 * drop, then a subscription to its close and a default camera on the document. The editor handle
 * and that subscription go together: ForgetEditor ends both, whether called from the close event,
 * a state change or a request that finds the editor already closed.
 */
#include "KVOPartEditor.h"

#include <cmath>
#include <memory>

#include "KVODocument.h"
#include "KVOEnv.h"
#include "KVOFrm3DCamera.h"
#include "KVOFrmEditor.h"
#include "KVOFrmEditorNotification.h"
#include "KVOFrmLayout.h"
#include "KVOFrmObjectEditor.h"
#include "KVOGofGetProductsFromPart.h"
#include "KVOICamera.h"
#include "KVOICompoundContainer.h"
#include "KVOIContainerOfDocument.h"
#include "KVOIPersistStorage.h"
#include "KVOIPersistentCamera.h"
#include "KVOIProductContext.h"
#include "KVOIProductInSession.h"
#include "KVOIPrtContainer.h"
#include "KVOIReframeCamera.h"
#include "KVOISaveLoadError.h"
#include "KVOISpecObject.h"
#include "KVOMfGetDefaultContainerMode.h"
#include "KVOQXDropSource.h"
#include "KVOQXDropTarget.h"
#include "KVORecord.h"
#include "KVOSaveLoadError.h"
#include "KVOSession.h"

KVO_IMPLEMENT_EXTENSION(KVOPartEditor, DataExtension, KVOIEditor, "KVOPart", "KVOShape")
KVO_TIE(KVOIEditor, KVOPartEditor)

namespace {
const char* const kCatalog = "KVOQXSaveLoadError";
const char* const kGeometryContainers[] = {"TVRGeom", "KVOMFBRP", "KVOSeeBodyCont", "KVOBRepModeContainer"};

// The caller supplies the squared length, which must be positive: (3, 4, 0) with 25 gives (0.6,
// 0.8, 0).
KVOMathPoint Normalised(double x, double y, double z, double squaredLength) {
  const double length = std::sqrt(squaredLength);
  return KVOMathPoint(x / length, y / length, z / length);
}

// Read once: a journal made with it set replays the same way.
bool ReframeAsked() {
  return KVOGetEnvOnce("PRTREFRAME") != nullptr;
}
}  // namespace

int KVOWoxIsASolid() {
  return 1;
}

KVOPartEditor::~KVOPartEditor() = default;

KVODocument* KVOPartEditor::Document() const {
  KVOBaseUnknown* impl = ExtendedObject();
  return impl && impl->IsAKindOf("KVODocument") ? dynamic_cast<KVODocument*>(impl) : nullptr;
}

void KVOPartEditor::ChangeComponentState(KVOComponentState, KVOComponentState to,
                                         const KVOSysChangeComponentStateContext*) {
  if (to == 2 && _editor) ForgetEditor();
}

KVOFrmEditor* KVOPartEditor::RequestEditor() {
  KVODocument* document = Document();
  if (!document) return nullptr;
  const bool productMode = KVOMfGetDefaultContainerMode() == KVOMfProductContainerMode;
  KVOIContainerOfDocument_var containers(static_cast<KVOBaseUnknown*>(document));
  if (!containers) return nullptr;
  KVOISpecObject_var part;
  KVOBaseUnknown_var partContainer;
  // The spec container is asked for in either mode, but the part is read, and its absence
  // reported, only in product mode.
  if (SUCCEEDED(containers->GetSpecContainer(partContainer)) && productMode)
    if (KVOIPrtContainer_var prt = partContainer.get()) part = prt->GetPart();
  if (productMode && !part) {
    ReportLoadError(document, "ERR_0001");
    return nullptr;
  }
  KVOBaseUnknown_var geometry;
  // The outcome is kept and judged further down, after the other containers have been asked for
  // outside product mode.
  const HRESULT geometryFound = containers->GetGeometricContainer(geometry);
  KVOIPersistStorage_var storage(geometry.get());
  if (!productMode)
    if (KVOICompoundContainer_var compound = document->GetCompoundContainer())
      for (const char* name : kGeometryContainers) compound->FindContainer(name);
  if (FAILED(geometryFound) || !storage || storage->GetStorageState() != 0) {
    ReportLoadError(document, "ERR_0002");
    return nullptr;
  }
  // A closed editor is gone even when its close event went to another layout.
  if (_editor && !_editor->IsClosed()) return _editor.get();
  if (_editor) ForgetEditor();
  // Shapes and documents outside product mode need no product to be edited.
  if (!document->IsAKindOf("KVOShape") && productMode) {
    std::unique_ptr<KVOListValKVOBaseUnknown_var> products(KVOGofGetProductsFromPart(part.get()));
    KVOISpecObject_var product(products && products->Size() > 0 ? (*products)[1].get() : nullptr);
    if (!product) {
      ReportLoadError(document, "ERR_0008");
      return nullptr;
    }
    // The product shows its part loaded before the editor works on it; the answers change nothing here.
    KVOIProductInSession_var inSession(product.get());
    if (KVOIProductContext_var context = inSession ? KVOIProductContext_var(product.get()) : nullptr) {
      context->SetWorkMode(2, 1);
      KVOBaseUnknown_var rep;
      int count = 0;
      inSession->GetShapeRepInSession(rep, count, 1);
      product->IsUpToDate(nullptr);
    }
  }
  _editor = KVOClassHandle<KVOFrmEditor>(new KVOFrmObjectEditor(document));
  KVOClassHandle<KVOQXDropSource> source(new KVOQXDropSource(_editor.get()));
  _editor->SetDropSource(source.get());
  KVOClassHandle<KVOQXDropTarget> target(new KVOQXDropTarget(_editor.get()));
  _editor->SetDropTarget(target.get());
  // _editor must be set by now, as the subscription passes it along as the data OnEditorClosed
  // compares with.
  SubscribeToEditorClose();
  SetUpDefaultCamera();
  return _editor.get();
}

void KVOPartEditor::ReportLoadError(KVODocument* document, const char* key) {
  KVOSession* session = KVOSession::GetPtrSession();
  if (!session) return;
  // The session's flag is raised even when it offers no collector for the message itself.
  session->SetErrorFlag(1);
  KVOISaveLoadError_var collector(static_cast<KVOBaseUnknown*>(session));
  if (!collector) return;
  auto* error = new KVOSaveLoadError(1, key, kCatalog);
  const KVOUnicodeString name(document ? document->GetDisplayName() : std::string());
  error->SetNLSParameters(1, &name);
  collector->CollectSaveLoadError(error);  // takes the error's one reference over
}

void KVOPartEditor::SubscribeToEditorClose() {
  // Without a layout nothing is subscribed and no close event arrives; RequestEditor's IsClosed
  // test then notices the closed editor.
  if (KVOFrmLayout* layout = KVOFrmLayout::GetCurrentLayout())
    AddCallback(layout, KVOFrmEditor::EDITOR_CLOSE_ENDED(),
                KVO_CALLBACK_METHOD(KVOPartEditor::OnEditorClosed),
                static_cast<KVOBaseUnknown*>(_editor.get()));
}

void KVOPartEditor::SetUpDefaultCamera() {
  KVODocument* document = Document();
  KVOIPersistentCamera_var persistent(static_cast<KVOBaseUnknown*>(document));
  if (!KVOFrmLayout::GetCurrentLayout() || !persistent) return;
  // The squared lengths belong to these very components, so they must change with them. Both
  // vectors come out at length 1 and practically at right angles to each other.
  const KVOMathPoint direction = Normalised(-0.823004, -0.367891, -0.432807, 1.000001271146);
  const KVOMathPoint zenith = Normalised(-0.394435, -0.178172, 0.901486, 1.000001239005);
  KVOClassHandle<KVOFrm3DCamera> camera(
      new KVOFrm3DCamera("DefaultPrtCamera", KVOMathPoint(0, 0, 0), direction, zenith));
  KVORecord* journal = KVORecord::GetMain();
  // Only while a journal is captured or replayed, and the variable asks for it, does the camera go
  // the reframing way; otherwise position and target are fixed.
  if (ReframeAsked() && journal && (journal->IsCapture() || journal->IsReplay())) {
    if (KVOIReframeCamera_var reframe = static_cast<KVOICamera*>(camera.get())) reframe->SetReframe(1);
  } else {
    // Stepping back 500 along the view direction puts the eye near (411.5, 183.9, 216.4), looking
    // at the point (0, 0, 0).
    camera->SetOrigin(KVOMathPoint(-500 * direction.x, -500 * direction.y, -500 * direction.z));
    camera->SetTarget(KVOMathPoint(0, 0, 0));
    camera->SetType(1);
  }
  persistent->SetCamera(camera.get(), 0);
}

void KVOPartEditor::OnEditorClosed(KVOCallbackEvent, void*, KVONotification* notification,
                                   KVOSubscriberData data, KVOCallback) {
  // A notification of another type, or one about another editor, changes nothing.
  auto* closed = dynamic_cast<KVOFrmEditorNotification*>(notification);
  if (closed && static_cast<KVOBaseUnknown*>(closed->GetEditor()) == data) ForgetEditor();
}

void KVOPartEditor::ForgetEditor() {
  // Its one subscription goes from whichever layout it was made on, not only from the current one.
  RemoveAllCallbacks();
  _editor = KVOClassHandle<KVOFrmEditor>();
}
