/*
 * Leaves the question of what to remove to the chosen elements and wraps the base's removal in
 * work on the tree. BoundaryRemove asks each element it finds for its own boundary and joins the
 * answers. Remove gathers redraw handles, lets the base remove, clears the selection and then
 * redraws. The methods share no state beyond the format's name.
 */
#include "KVOExtViewContCCP.h"

#include <vector>

#include "KVOFrmLayout.h"
#include "KVOFrmNavigGraphicWindow.h"
#include "KVOINavigContainer.h"
#include "KVOIRedrawEvent.h"
#include "KVOISpecObject.h"
#include "KVONavigBox.h"
#include "KVONavigController.h"
#include "KVOPathElement.h"

KVO_IMPLEMENT_META(KVOExtViewContCCP, DataExtension, ImplementationCCP_SPEC::MetaObject(),
                   &KVOExtViewContCCP::CreateItself, "KVOExtViewCont")
KVO_TIE(KVOICutAndPastable, KVOExtViewContCCP)

namespace {
constexpr const char* kFormat = "KVOExtViewContFormat";
}  // namespace

KVOBaseUnknown* KVOExtViewContCCP::CreateItself() {
  return new KVOExtViewContCCP;
}

KVOListPtrKVOFormat KVOExtViewContCCP::ListRemoveFormats() {
  KVOListPtrKVOFormat formats;
  formats.Append(ImplementationCCP_SPEC::ListRemoveFormats());
  // KVOExtViewContInit::Init binds the same name, so the registered format is looked up before
  // binding one here.
  const KVOFormat* own = KVOFormat::GetRegisteredFormat(kFormat);
  if (!own) own = SpecBindNativeFormat(kFormat, "As specified in ExtView");
  if (own) formats.Append(own);
  return formats;
}

int KVOExtViewContCCP::BoundaryRemove(KVOListValKVOBaseUnknown_var& toFill,
                                      const KVOListValKVOBaseUnknown_var* chosen,
                                      const KVOFormat* format) const {
  if (!chosen || toFill.Size()) return 0;
  const int count = chosen->Size();
  for (int i = 1; i <= count; ++i) {
    KVOBaseUnknown* entry = (*chosen)[i].get();
    if (!entry) break;
    auto* path = KVOImplAs<KVOPathElement>(entry);
    if (!path) continue;
    void* out = nullptr;
    if (FAILED(path->FindElement(IID_KVOICutAndPastable, &out))) break;
    KVOICutAndPastable_var element;
    element.Attach(static_cast<KVOICutAndPastable*>(out));  // the search's reference
    KVOListValKVOBaseUnknown_var asked, boundary;
    // A feature is handed to itself as the chosen object; for other elements the list passed is
    // empty, but not null.
    if (KVOISpecObject_var(element.get())) asked.Append(KVOBaseUnknown_var(element.get()));
    // The result is ignored and the list alone counts: KVODocumentExternalViewsCCP, for one,
    // answers 0 even after appending.
    element->BoundaryRemove(boundary, &asked, format);
    toFill.Append(boundary);
  }
  // The list was empty on entry, so whatever it holds now came from this walk.
  return toFill.Size() ? 1 : 0;
}

int KVOExtViewContCCP::Remove(KVOListValKVOBaseUnknown_var& toRemove, const KVOFormat* format) {
  // Taken before the removal: what is removed may no longer lead to its parent afterwards.
  std::vector<KVOIRedrawEvent_var> redraws;
  // Entries that do not answer KVOIRedrawEvent are skipped, so they trigger no redraw later.
  for (const KVOBaseUnknown_var& entry : toRemove)
    if (KVOIRedrawEvent_var redraw = entry.get()) redraws.push_back(redraw);
  const int removed = ImplementationCCP_SPEC::Remove(toRemove, format);
  KVOFrmLayout* layout = KVOFrmLayout::GetCurrentLayout();
  // A dynamic_cast of null gives null, so a missing layout, a missing window and a window of
  // another kind all skip the clearing, while the redraws below still run.
  if (auto* window = dynamic_cast<KVOFrmNavigGraphicWindow*>(layout ? layout->GetCurrentWindow() : nullptr)) {
    KVONavigController* controller = window->GetNavigBox() ? window->GetNavigBox()->GetController() : nullptr;
    if (KVOINavigContainer* container = controller ? controller->GetContainer() : nullptr)
      container->ClearSelection();
  }
  // Goes from last to first: entries A, B, C redraw the parents of C, then B, then A.
  for (auto it = redraws.rbegin(); it != redraws.rend(); ++it) (*it)->RedrawParent();
  return removed;
}
