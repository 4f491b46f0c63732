/*
 * Puts itself in the place of the default selector and of the editor's, and undoes this in one of
 * three ways: RestoreOldSelector on request, _OnEditorClose when the editor closes, or the
 * destructor when neither came first. The first two end in CloseEditorPart, which works once and
 * clears _oldSelector, and that tells the destructor there is nothing left to give back. The
 * panel, the editor and the old selector are held weakly, so each is read again and tested before
 * use.
 */
#include "KVOPrtUpdateCommandSelector.h"

#include "KVOFrmEditor.h"
#include "KVOFrmEditorNotification.h"
#include "KVOFrmLayout.h"
#include "KVOHandle.h"
#include "KVOPrtUpdatePanErr.h"

KVO_IMPLEMENT_CLASS(KVOPrtUpdateCommandSelector, Implementation, KVOCommandSelector)

namespace {
// Takes the activation the selector asks for when it gives the frame back, and ends there.
class KVOPrtUpdateSelectorEnd : public KVOCommand {
 public:
  explicit KVOPrtUpdateSelectorEnd(KVOCommand* father) : KVOCommand(father, "KVOPrtUpdateSelectorEnd") {}
  KVOStatusChangeRC Activate(KVOCommand*, KVONotification*) override {
    RequestDelayedDestruction();
    return 0;
  }
};

// The kind is tested by name before the static cast; a default selector of another kind gives
// null.
KVOPrtUpdateCommandSelector* Installed() {
  KVOCommandSelector* selector = KVOCommandSelector::GetDefaultCommandSelectorInstance();
  if (!selector || !selector->IsAKindOf("KVOPrtUpdateCommandSelector")) return nullptr;
  return static_cast<KVOPrtUpdateCommandSelector*>(selector);
}
}  // namespace

KVOPrtUpdateCommandSelector::KVOPrtUpdateCommandSelector()
    : KVOCommandSelector("KVOPrtUpdateCommandSelector", nullptr) {
  // Must be read before SetDefaultCommandSelectorInstance below, or the selector would record
  // itself as the one to give back.
  _oldSelector = GetDefaultCommandSelectorInstance();
  if (KVOFrmEditor* editor = KVOFrmEditor::GetCurrentEditor()) {
    _editor = editor;
    editor->SetCommandSelector(this);
    if (KVOFrmLayout* layout = KVOFrmLayout::GetCurrentLayout()) {
      _layout = layout;
      // The layout publishes the closing, so the editor goes along as subscriber data for
      // _OnEditorClose to compare.
      AddCallback(layout, KVOFrmEditor::EDITOR_CLOSE_ENDED(),
                  KVO_CALLBACK_METHOD(KVOPrtUpdateCommandSelector::_OnEditorClose), editor);
    }
  }
  SetDefaultCommandSelectorInstance(this);
  RequestStatusChange(ActivationRequest);
}

// After CloseEditorPart the old selector reads null, so the first block is skipped and a default
// set since then is left alone.
KVOPrtUpdateCommandSelector::~KVOPrtUpdateCommandSelector() {
  // Gone without giving back: the editor and the frame must not keep a selector that is no more, nor
  // the panel it hosted stay on its own.
  if (KVOCommandSelector* old = GetOldSelector()) {
    if (KVOFrmEditor* editor = Editor()) editor->SetCommandSelector(old);
    // Weak handles on this selector are cut before it goes: the frame's default reads null by now.
    KVOCommandSelector* current = GetDefaultCommandSelectorInstance();
    if (!current || current == this) SetDefaultCommandSelectorInstance(old);
  }
  if (KVOBaseUnknown* layout = _layout.Raw()) RemoveCallbacksOn(layout, KVOFrmEditor::EDITOR_CLOSE_ENDED());
  DestroyPanel();
  _editor = nullptr;
}

KVOFrmEditor* KVOPrtUpdateCommandSelector::Editor() const {
  return dynamic_cast<KVOFrmEditor*>(_editor.Raw());
}

KVOStatusChangeRC KVOPrtUpdateCommandSelector::Activate(KVOCommand*, KVONotification*) {
  return 0;
}

KVOPrtUpdatePanErr* KVOPrtUpdateCommandSelector::GetPanel() const {
  return dynamic_cast<KVOPrtUpdatePanErr*>(_panel.Raw());
}

KVOCommandSelector* KVOPrtUpdateCommandSelector::GetOldSelector() const {
  return dynamic_cast<KVOCommandSelector*>(_oldSelector.Raw());
}

void KVOPrtUpdateCommandSelector::DestroyPanel() {
  if (KVOPrtUpdatePanErr* panel = GetPanel()) {
    // Hidden first because the destruction is delayed: the highlight and the error displays must
    // end now, not when the panel finally goes.
    panel->HidePanel();
    panel->RequestDelayedDestruction();
  }
  _panel = nullptr;
}

void KVOPrtUpdateCommandSelector::InitWith(const KVOUpdateUI* driver) {
  // The old panel goes before the new one is made: hiding it empties the current selection, which
  // the new panel fills in its constructor.
  DestroyPanel();
  // The panel takes its own reference on the driver; it reads it only.
  auto* panel = new KVOPrtUpdatePanErr(const_cast<KVOUpdateUI*>(driver));
  _panel = panel;
}

HRESULT KVOPrtUpdateCommandSelector::RestoreOldSelector() {
  KVOCommandSelector* old = GetOldSelector();
  KVOFrmEditor* editor = Editor();
  if (!editor || !old) return S_OK;
  // Both places are given back before CloseEditorPart, which clears _oldSelector.
  editor->SetCommandSelector(old);
  SetDefaultCommandSelectorInstance(old);
  // The selector given back may have nothing running; the editor is then told so directly, with
  // null arguments.
  if (!old->GetActivatedCommand()) editor->NoMoreCommandsCB(nullptr, nullptr, nullptr, nullptr, 0);
  CloseEditorPart();
  return S_OK;
}

void KVOPrtUpdateCommandSelector::CloseEditorPart() {
  // Giving back and the closing of the editor can both lead here; the second call finds the flag
  // set and does nothing.
  if (_givenBack) return;
  _givenBack = true;
  DestroyPanel();
  SetSelectorMode(0);
  (new KVOPrtUpdateSelectorEnd(this))->RequestStatusChange(ActivationRequest);
  RequestDelayedDestruction();
  // From here RestoreOldSelector returns early and the destructor restores nothing.
  _oldSelector = nullptr;
}

void KVOPrtUpdateCommandSelector::_OnEditorClose(KVOCallbackEvent, void* publisher,
                                                 KVONotification* notification, KVOSubscriberData data,
                                                 KVOCallback) {
  auto* closed = dynamic_cast<KVOFrmEditorNotification*>(notification);
  // The closing of another editor is ignored: the editor closed, the one subscribed for and the
  // one still held must be the same.
  if (!closed || closed->GetEditor() != data || data != Editor()) return;
  RemoveCallbacksOn(static_cast<KVOBaseUnknown*>(publisher), KVOFrmEditor::EDITOR_CLOSE_ENDED());
  // Cleared first, so that no later step sets a selector on the closed editor.
  _editor = nullptr;
  // The editor is gone: only the frame's default selector is given back.
  if (KVOCommandSelector* old = GetOldSelector(); old && GetDefaultCommandSelectorInstance() == this)
    SetDefaultCommandSelectorInstance(old);
  CloseEditorPart();
}

KVOCommandSelector* KVOPrtUpdateCommandSelector::GetTopCommandSelector() {
  // A command started while the panel is open thus gets the selector beneath as father, and does
  // not depend on one that is destroyed with the panel.
  if (KVOPrtUpdateCommandSelector* installed = Installed()) return installed->GetOldSelector();
  return GetDefaultCommandSelectorInstance();
}

HRESULT KVOPrtUpdateCommandSelector::SetOldSelectorAsDefault() {
  KVOPrtUpdateCommandSelector* installed = Installed();
  return installed ? installed->RestoreOldSelector() : E_FAIL;
}
