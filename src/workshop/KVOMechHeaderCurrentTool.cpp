/*
 * Shows the bodies of the UI-active part in the inherited combo model and turns the user's choice
 * into a change of the current body. Refresh is the centre: the constructor and OnEvent call it in
 * ShortMode for a single line, OnComboDrop in FullMode for the whole list. It also moves the
 * delete subscriptions, through Follow, to the part and body now shown. ListedBodies serves both
 * the filling of the list and the choice from it, which is what lets a line index stand for a
 * body.
 */
#include "KVOMechHeaderCurrentTool.h"

#include <algorithm>

#include "KVODlgCombo.h"
#include "KVOFrmEditor.h"
#include "KVOIAlias.h"
#include "KVOIDescendants.h"
#include "KVOIPrtManagement.h"
#include "KVOIPrtPart.h"
#include "KVOISpecEvents.h"
#include "KVOZOLTServices.h"

KVO_IMPLEMENT_CLASS(KVOMechHeaderCurrentTool, Implementation, KVOMechComboHeader)

namespace {
constexpr int kShownLineState = 64;
constexpr int kClosedHeight = 6;
constexpr int kMostLinesShown = 12;
constexpr int kLeastDropDownWidth = 15;

// The part on the current editor's UI-active path; null when none.
KVOIPrtPart_var UIActivePart() {
  KVOIPrtPart_var part;
  if (KVOFrmEditor* editor = KVOFrmEditor::GetCurrentEditor()) {
    void* out = nullptr;
    if (editor->GetUIActiveObject().Search(IID_KVOIPrtPart, &out) == S_OK)
      part.Attach(static_cast<KVOIPrtPart*>(out));
  }
  return part;
}

// Compares implementations, because two interface pointers to one object may differ. Null matches
// nothing, not even another null.
bool SameObject(KVOBaseUnknown* a, KVOBaseUnknown* b) {
  return a && b && a->GetImpl(0) == b->GetImpl(0);
}
}  // namespace

KVOMechHeaderCurrentTool::KVOMechHeaderCurrentTool(const KVOString& name)
    : KVOMechComboHeader(name, 0x40000) {
  SetVisibleTextWidth(13);
  SetVisibleTextHeight(12);
  SetDropDownTextWidth(15);
  if (KVOFrmEditor* editor = KVOFrmEditor::GetCurrentEditor()) {
    // Kept so that the destructor unsubscribes from this same editor, and only if it can still be
    // reached.
    _editor = editor->GetImpl(0);
    AddCallback(editor->GetImpl(0), KVOFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED(),
                KVO_CALLBACK_METHOD(KVOMechHeaderCurrentTool::OnEvent));
  }
  Refresh(ShortMode);
}

KVOMechHeaderCurrentTool::~KVOMechHeaderCurrentTool() {
  Follow(_partImpl, nullptr);
  Follow(_toolImpl, nullptr);
  if (KVOBaseUnknown* editor = _editor.Raw())
    RemoveCallbacksOn(editor, KVOFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED());
}

void KVOMechHeaderCurrentTool::Follow(KVOBaseUnknown_var& followed, KVOBaseUnknown* object) {
  KVOBaseUnknown* impl = object ? object->GetImpl(0) : nullptr;
  // Nothing to do for the same object; without this test each Refresh would subscribe once more.
  // The destructor passes null to end the subscription.
  if (impl == followed.get()) return;
  if (followed) RemoveSubscriberCallbacks(followed.get());
  followed = KVOBaseUnknown_var(impl);
  if (KVOISpecEvents_var events = KVOISpecEvents_var(impl))
    AddCallback(impl, events->GetDeleteEvent(), KVO_CALLBACK_METHOD(KVOMechHeaderCurrentTool::OnEvent));
}

HRESULT KVOMechHeaderCurrentTool::ListedBodies(KVOListValKVOISpecObject_var& bodies) {
  HRESULT rc = KVOZOLTServices::GetVisiblePublicTools(bodies);
  // A body without an alias has no line: leaving it out keeps line and body at one index.
  for (int i = bodies.Size(); i >= 1; --i)
    if (!KVOIAlias_var(bodies[i].get())) bodies.RemovePosition(i);
  return rc;
}

void KVOMechHeaderCurrentTool::Refresh(int mode) {
  KVOIPrtPart_var part = UIActivePart();
  // Leaves before ClearLines, so without a suitable active part the combo keeps what it shows.
  if (!KVOIDescendants_var(part.get())) return;
  KVOIBasicTool_var current = part->GetCurrentTool();
  if (current) Follow(_toolImpl, current.get());
  Follow(_partImpl, part.get());

  ClearLines();
  if (mode == ShortMode) {
    if (KVOIAlias_var alias = KVOIAlias_var(current.get())) {
      AddLine(alias->GetAlias(), -1, kShownLineState);
      SetSelect(0, 0);
      SetVisibleTextHeight(kClosedHeight);
    }
    return;
  }
  KVOListValKVOISpecObject_var bodies;
  if (FAILED(ListedBodies(bodies)) || bodies.Size() == 0) return;
  // Starts at the least width, so names of 9 and 12 characters give 15, while one of 22 gives 22.
  int longest = kLeastDropDownWidth;
  int selected = -1;
  for (int i = 1; i <= bodies.Size(); ++i) {
    const KVOUnicodeString text = KVOIAlias_var(bodies[i].get())->GetAlias();
    AddLine(text, -1, kShownLineState);
    longest = std::max(longest, text.GetLengthInChar());
    // The list counts from 1 and the combo's lines from 0.
    if (SameObject(bodies[i].get(), current.get())) selected = i - 1;
  }
  if (selected >= 0)
    SetSelect(selected, 0);
  else
    ClearSelect();
  // Five bodies give a height of 5, twenty give 12.
  SetVisibleTextHeight(std::min(bodies.Size(), kMostLinesShown));
  SetDropDownTextWidth(longest);
}

void KVOMechHeaderCurrentTool::OnEvent(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData,
                                       KVOCallback) {
  // Activation changes and deletions both end here and bring the combo back to the single line.
  Refresh(ShortMode);
}

void KVOMechHeaderCurrentTool::OnComboDrop(KVODlgCombo*) {
  Refresh(FullMode);
}

void KVOMechHeaderCurrentTool::OnComboSelect(KVODlgCombo* combo) {
  if (!combo) return;
  const int index = combo->GetSelect();
  SetSelect(index, 0);
  KVOListValKVOISpecObject_var bodies;
  // The bodies are read afresh, so the index is checked against this list; -1, for no selection,
  // ends here too.
  if (FAILED(ListedBodies(bodies)) || index < 0 || index >= bodies.Size()) return;
  KVOIBasicTool_var body(bodies[index + 1].get());
  KVOIPrtManagement_var management(UIActivePart().get());
  if (management && body) management->SetCurrentTool(body.get());
}

KVOString KVOMechHeaderCurrentTool::GetResourceFile(int level) {
  // Level 0 is this class's own answer; a higher level goes to the base one lower, so 1 here is 0
  // there.
  if (level <= 0) return "KVOMechComboHeader";
  return KVOMechComboHeader::GetResourceFile(level - 1);
}

KVOString KVOMechHeaderCurrentTool::GetFW() {
  return KVO_FRAMEWORK;
}
