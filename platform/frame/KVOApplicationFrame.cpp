#include "KVOApplicationFrame.h"

#include "KVOApplication.h"
#include "KVOCommandHeader.h"
#include "KVODialog.h"
#include "KVOForeignCommand.h"
#include "KVOVisContextualManager.h"

KVO_IMPLEMENT_CLASS(KVOApplicationFrame, Implementation, KVOBaseUnknown)

namespace {
KVOApplicationFrame*& Current() {
  static KVOApplicationFrame* current = nullptr;
  return current;
}

struct HeaderEntry {
  const char* name;
  const char* library;
  const char* className;
  const char* argument;
  const char* title;
};
// Commands of other libraries the program starts by header.
const HeaderEntry kForeign[] = {
    {"UpdateAllLink", "KVOLinkCommands", "KVOUpdateAllLinkCmd", "", "Synchronize All Links"},
    {"Isolate", "KVOMechCommands", "KVOIsolateCmd", "", "Isolate"},
    {"2DIsolate", "KVOSketchCommands", "KVO2DIsolateCmd", "", "Isolate"},
    {"Delete", "KVOMechCommands", "KVODeleteCmd", "", "Delete"},
    {"ParentChildren", "KVOGraphCommands", "KVOParentChildrenCmd", "", "Parents/Children..."},
    {"KVOUdfFeatStructForCompOneShotHdr", "KVOUdfCommands", "KVOUdfFeatStructForCompCmd", "",
     "Compare Structure"},
    {"CenterGraph", "KVOGraphCommands", "KVOCenterGraphCmd", "", "Center Graph"},
    {"ReframeOnHSO", "KVOViewCommands", "KVOReframeOnCmd", "", "Reframe On"},
    {"Undo", "KVOFrameCommands", "KVOUndoCmd", "", "Undo"},
    {"SelectHeader", "KVOFrameCommands", "KVOSelectCmd", "", "Select"},
    {"KVOVrenkCenterGraphOnPSOHdr", "KVOGraphCommands", "KVOCenterGraphOnPSOCmd", "", "Center Graph"},
    {"KVOAfrReframeOnPSOHdr", "KVOViewCommands", "KVOReframeOnPSOCmd", "", "Reframe On"},
};
// The program's own commands, made by its library's creation functions.
// Least form: the part workshop's table of headers is not read; these two stand for it.
const HeaderEntry kOwn[] = {
    {"UpdateHeader", "KVOHalvorn", "KVOPrtUpdateCom", "PartUpdate", "Update"},
    {"PrtInactive", "KVOHalvorn", "KVOPrtActiveDlg", "", "Deactivate"},
};
}  // namespace

KVOApplicationFrame::KVOApplicationFrame()
    : _main(new KVODialog(nullptr, "KVOApplicationFrameMainWindow")),
      _contextual(new KVOVisContextualManager) {
  _main->SetVisibility(KVODialog::Shown);
  if (!Current()) Current() = this;
  for (const HeaderEntry& e : kForeign) {
    _headers.emplace_back(new KVOCommandHeader(e.name, e.library, e.className, e.argument, e.title));
    _headers.back()->SetFactory(&KVOForeignCommand::Create);
  }
  for (const HeaderEntry& e : kOwn)
    _headers.emplace_back(new KVOCommandHeader(e.name, e.library, e.className, e.argument, e.title));
}

KVOApplicationFrame::~KVOApplicationFrame() {
  if (Current() == this) Current() = nullptr;
  _headers.clear();
  _main->RequestDelayedDestruction();
  // Nothing runs after the frame to pump the releases, so they are carried out here.
  KVOApplication::ReleaseDeferred();
}

KVOApplicationFrame* KVOApplicationFrame::GetFrame() {
  return Current();
}

KVODialog* KVOApplicationFrame::GetFrameMainWindow() {
  return Current() ? Current()->_main : nullptr;
}
