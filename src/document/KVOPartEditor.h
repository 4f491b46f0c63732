#pragma once
// The editor of a part or shape document: made once, with its drag source, drop target and default
// camera, after a check that the document's containers were read well enough to edit; when they were
// not, the session is told why (a save-load error naming the document) and there is no editor.
#include "KVOEventSubscriber.h"
#include "KVOHandle.h"
#include "KVOIEditor.h"
#include "KVOInterface.h"

class KVODocument;
class KVOFrmEditor;

class KVO_EXPORT KVOPartEditor : public KVOEventSubscriber {
  KVO_DECLARE_CLASS
 public:
  KVOPartEditor() = default;
  ~KVOPartEditor() override;

  // State 2: the document goes, and the editor is forgotten.
  void ChangeComponentState(KVOComponentState from, KVOComponentState to,
                            const KVOSysChangeComponentStateContext* context) override;
  // The same editor while it is open; null, with the reason reported, for a document that cannot be
  // edited.
  KVOFrmEditor* RequestEditor();
  // Tells the session why the document cannot be edited: a save-load error of that key naming it.
  static void ReportLoadError(KVODocument* document, const char* key);

 private:
  KVODocument* Document() const;
  void SubscribeToEditorClose();
  void SetUpDefaultCamera();
  void OnEditorClosed(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData, KVOCallback);
  void ForgetEditor();

  // The editor keeps the document, so this reference is let go when the editor closes or the document
  // goes; an editor closed while its close event went to another layout is forgotten too.
  KVOClassHandle<KVOFrmEditor> _editor;
};

// Every document this library edits holds a solid.
extern "C" KVO_EXPORT int KVOWoxIsASolid();
