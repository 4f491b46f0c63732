/*
 * Runs the application's frame: it registers command headers, loads workshops, creates documents
 * and follows activation in editors. The first frame made becomes the current one, and its
 * constructor then makes the headers it adopts. ActivateInEditor and SwitchWorkbench both go
 * through LoadWorkshop, which replaces the shared workshop tree and name; each therefore compares
 * or saves the old name before loading. Destruction gives up the current role first, then the
 * workshop, the headers and the windows.
 */
#include "KVOApplicationFrame.h"

#include <algorithm>

#include "KVOApplication.h"
#include "KVOCCPClipboard.h"
#include "KVOCallOnExit.h"
#include "KVOCmdWorkshop.h"
#include "KVOCommandHeader.h"
#include "KVOCommandSelector.h"
#include "KVODialog.h"
#include "KVODocument.h"
#include "KVOExtIWorkbenchTransition.h"
#include "KVOFrmEditor.h"
#include "KVOIUIActivate.h"
#include "KVOIWorkshop.h"
#include "KVOObject.h"
#include "KVOVisContextualManager.h"

KVO_IMPLEMENT_CLASS(KVOApplicationFrame, Implementation, KVOBaseUnknown)

namespace {
// Answers a reference, so the constructor and destructor can assign the pointer as well as read
// it.
KVOApplicationFrame*& Current() {
  static KVOApplicationFrame* current = nullptr;
  return current;
}

// The fields follow the order of the KVOCommandHeader constructor's arguments.
struct HeaderEntry {
  const char* name;
  const char* library;
  const char* className;
  const char* argument;
  const char* title;
};
// Commands of other libraries the program starts by header; the part workbench brings its own.
const HeaderEntry kForeign[] = {
    {"2DIsolate", "KVOSketchCommands", "KVO2DIsolateCmd", "", "Isolate"},
    {"CenterGraph", "KVOGraphCommands", "KVOCenterGraphCmd", "", "Center Graph"},
    {"ReframeOnHSO", "KVOViewCommands", "KVOReframeOnCmd", "", "Reframe On"},
    {"Undo", "KVOFrameCommands", "KVOUndoCmd", "", "Undo"},
    {"SelectHeader", "KVOFrameCommands", "KVOSelectCmd", "", "Select"},
    {"KVOVrenkCenterGraphOnPSOHdr", "KVOGraphCommands", "KVOCenterGraphOnPSOCmd", "", "Center Graph"},
    {"KVOAfrReframeOnPSOHdr", "KVOViewCommands", "KVOReframeOnPSOCmd", "", "Reframe On"},
};
}  // namespace

// The windowless constructor runs first, so the headers and clipboards exist before either window
// is made.
KVOApplicationFrame::KVOApplicationFrame() : KVOApplicationFrame(WithoutWindows{}) {
  _main = new KVODialog(nullptr, "KVOApplicationFrameMainWindow");
  _document = new KVODialog(_main, "KVOApplicationFrameDocument");
  _main->SetVisibility(KVODialog::Shown);
}

KVOApplicationFrame::KVOApplicationFrame(WithoutWindows)
    : _contextual(new KVOVisContextualManager),
      _clipboards{KVOClassHandle<KVOCCPClipboard>(new KVOCCPClipboard),
                  KVOClassHandle<KVOCCPClipboard>(new KVOCCPClipboard)} {
  // Must come before the loop below, since headers go to the current frame. A second frame leaves
  // the first in place.
  if (!Current()) Current() = this;
  // Each header made while this is the frame is adopted by it.
  auto make = [](const HeaderEntry& e) {
    new KVOCommandHeader(e.name, e.library, e.className, e.argument, e.title);
  };
  for (const HeaderEntry& e : kForeign) make(e);
}

KVOApplicationFrame::~KVOApplicationFrame() {
  // Done first, so that nothing called during the teardown obtains this frame from GetFrame. No
  // other frame takes over.
  if (Current() == this) Current() = nullptr;
  if (_workshop) _workshop->Release();
  _headers.clear();
  if (_main) _main->RequestDelayedDestruction();
  // Nothing runs after the frame to pump the releases, so they are carried out here.
  KVOApplication::ReleaseDeferred();
}

KVOApplicationFrame* KVOApplicationFrame::GetFrame() {
  return Current();
}

HRESULT KVOApplicationFrame::LoadWorkshop(const char* name) {
  if (!name || !*name) return E_INVALIDARG;
  KVOBaseUnknown_var named(new KVOObject(name));
  KVOIWorkshop_var workshop(named);
  if (!workshop) return E_FAIL;
  workshop->CreateCommands();
  KVOCmdWorkshop* tree = workshop->CreateWorkshop();
  if (!tree) return E_FAIL;
  // The old tree is released once the new one exists, so a failure above leaves the previous
  // workshop and its name in place.
  if (_workshop) _workshop->Release();
  _workshop = tree;
  _workshopName = name;
  return S_OK;
}

HRESULT KVOApplicationFrame::SwitchWorkbench(const char* name, int& handled, std::string& transition) {
  handled = 0;
  transition.clear();
  // Copied before LoadWorkshop overwrites the name; the transition needs both ends of the change.
  const std::string from = _workshopName;
  if (FAILED(LoadWorkshop(name))) return E_FAIL;
  // Going from A to B asks "B_trans", then "A_trans". On the first load from is empty and is
  // skipped. A null name was already refused by LoadWorkshop.
  for (const std::string& workshop : {std::string(name), from}) {
    if (workshop.empty()) continue;
    const std::string type = workshop + "_trans";
    KVOBaseUnknown_var named(new KVOObject(type.c_str()));
    if (KVOIWorkbenchTransition_var asked = named) {
      transition = type;
      handled = asked->DoTransition(KVOString(from.c_str()), KVOString(), KVOString(name), KVOString());
      return S_OK;
    }
  }
  // Reached when neither workshop has a transition object; the class name then stands as the
  // transition's name.
  KVOClassHandle<KVOExtIWorkbenchTransition> own(new KVOExtIWorkbenchTransition);
  transition = own->IsA();
  handled = own->DoTransition(KVOString(from.c_str()), KVOString(), KVOString(name), KVOString());
  return S_OK;
}

HRESULT KVOApplicationFrame::NewDocument(const char* kind, const KVOString& command, KVODocument** document) {
  KVOClassHandle<KVOCommandSelector> selector(KVOCommandSelector::GetDefaultCommandSelectorInstance());
  if (!selector) return KVODocument::New(kind, document);
  // Shared, so that the command running stays active; it ends, and goes, however New ends.
  auto* creating = new KVOCommand(nullptr, command, KVOCommandModeShared);
  // Set up before the command starts, so it also runs when New throws. On a normal return New has
  // finished by then, so the command is current during the whole creation.
  KVOCallOnExit end([&selector, creating] {
    selector->EndCommand(creating);
    creating->RequestDelayedDestruction();
  });
  selector->StartCommand(creating);
  return KVODocument::New(kind, document);
}

HRESULT KVOApplicationFrame::ActivateInEditor(KVOFrmEditor* editor, const KVOPathElement& path) {
  if (!editor) return E_INVALIDARG;
  // Read before the activation, which replaces the UI-active element.
  KVOBaseUnknown_var before(editor->GetUIActiveElement());
  HRESULT hr = editor->SetUIActiveObject(path);
  if (FAILED(hr)) return hr;
  KVOIUIActivate_var activable(editor->GetUIActiveElement());
  // Compares implementations, as two interface pointers to one object may differ. Activating the
  // same object again loads and starts nothing.
  if (!activable || (before && before->GetImpl(0) == activable->GetImpl(0))) return S_OK;
  const std::string workshop = activable->GetWorkshop().str();
  // A workshop that fails to load is noted in the record, and the default command is still tried.
  if (!workshop.empty() && workshop != _workshopName)
    editor->RecordActivationStep("workshop " + workshop +
                                 (SUCCEEDED(LoadWorkshop(workshop.c_str())) ? " loaded" : ": none answers"));
  const KVOString command = activable->GetDefaultCommand();
  if (command.str().empty()) return S_OK;
  // Kept by the editor even when no header can start it. From here on the answer is S_OK; the
  // activation record tells whether the command started.
  editor->SetDefaultCommand(command);
  KVOCommandHeader* header = KVOCommandHeader::GetHeaderFromList(command);
  KVOCommand* started = header ? header->StartCommand() : nullptr;
  editor->RecordActivationStep("default command " + command.str() +
                               (started  ? std::string(" started")
                                : header ? ": " + header->GetLastError()
                                         : std::string(": no header")));
  return S_OK;
}

void KVOApplicationFrame::AdoptHeader(KVOCommandHeader* header) {
  _headers.emplace_back(header);
}

HRESULT KVOApplicationFrame::DropHeader(const KVOString& name) {
  auto it =
      std::find_if(_headers.rbegin(), _headers.rend(), [&](const auto& h) { return h->GetName() == name; });
  if (it == _headers.rend()) return E_FAIL;
  // A reverse iterator's base lies one past its element, hence the step. In [A, B, A], dropping A
  // finds index 2, and next(it).base() points at index 2, leaving [A, B].
  _headers.erase(std::next(it).base());
  return S_OK;
}

KVOCCPClipboard* KVOApplicationFrame::GetClipboard(int type) const {
  // The test guards the array index: -1 and 2 answer null.
  return type == 0 || type == 1 ? _clipboards[type].get() : nullptr;
}

KVODialog* KVOApplicationFrame::GetFrameMainWindow() {
  // Null also when the current frame was made without windows.
  return Current() ? Current()->_main : nullptr;
}
