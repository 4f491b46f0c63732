#pragma once
// The application's frame: its main window is the parent of panels and notice boxes. The first frame
// made is the one GetFrame answers until it goes.
//
// It holds the command headers: those made while it is the frame (the header's maker keeps nothing),
// among them its own, for commands that other libraries bring; and the visualisation's contextual
// manager.
#include <string>
#include <vector>

#include "KVOBaseUnknown.h"
#include "KVOHandle.h"
#include "KVOString.h"
#include "KVOUdfInstantiationError.h"

class KVOCmdWorkshop;
class KVOCCPClipboard;
class KVODocument;
class KVOFrmEditor;
class KVOPathElement;
class KVOCommandHeader;
class KVODialog;
class KVOVisContextualManager;

class KVOApplicationFrame : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOApplicationFrame();
  // A frame run without windows, as in batch: it has neither a main window nor the documents' window.
  struct WithoutWindows {};
  explicit KVOApplicationFrame(WithoutWindows);
  // The main window goes with the frame, and with it the dialogs still made on it.
  ~KVOApplicationFrame() override;
  KVOApplicationFrame(const KVOApplicationFrame&) = delete;
  KVOApplicationFrame& operator=(const KVOApplicationFrame&) = delete;

  static KVOApplicationFrame* GetFrame();
  KVODialog* GetMainWindow() const { return _main; }
  // The main window of the frame, or null without one.
  static KVODialog* GetFrameMainWindow();
  // The window of the application's documents, child of the main window: the parent of panels about
  // the whole session.
  KVODialog* GetApplicationDocument() const { return _document; }

  // The frame's "New" command: a new document of that kind (KVODocument::New, whose answer it gives),
  // made while a command of that name is the one the default selector runs, so that the document's
  // initialisation can tell which command made it. Without a default selector the document is made
  // all the same.
  static constexpr const char* NewPartCommand = "NewPartAndSketch";
  HRESULT NewDocument(const char* kind, const KVOString& command, KVODocument** document);

  // Makes the path UI-active in the editor (KVOFrmEditor::SetUIActiveObject); when another object
  // became UI-active, loads the workshop it names, unless that one is loaded, and starts the header of
  // its default command, which the editor keeps. What it did is added to the editor's activation
  // record. The activation's failure is answered (the frame then changes nothing), E_INVALIDARG for no
  // editor.
  HRESULT ActivateInEditor(KVOFrmEditor* editor, const KVOPathElement& path);

  // Takes a reference on a header made while this is the frame, kept until the frame goes.
  void AdoptHeader(KVOCommandHeader* header);
  // Lets go of the newest header of that name, as when the workshop that brought it is not there: the
  // header goes, and leaves the header list, once nothing else holds it. E_FAIL when the frame holds
  // none of that name.
  HRESULT DropHeader(const KVOString& name);

  // Loads the workshop of that late type (its KVOIWorkshop): its headers, then its tree, which the
  // frame keeps in place of the one loaded before. E_FAIL when no workshop answers for the name.
  HRESULT LoadWorkshop(const char* name);
  // The tree of the workshop loaded, or null, and the name it was loaded by (empty for none).
  KVOCmdWorkshop* GetWorkshop() const { return _workshop; }
  const std::string& GetWorkshopName() const { return _workshopName; }
  // The user goes to another workbench: the frame loads its workshop, then asks a transition what to do,
  // that of the workshop entered, else that of the workshop left (the KVOIWorkbenchTransition of the
  // object of late type "<workshop>_trans"), else its own (KVOExtIWorkbenchTransition). handled is the
  // transition's answer, 1 when it took the change over; transition names the one asked. E_FAIL, with
  // nothing asked, when no workshop answers for the name.
  HRESULT SwitchWorkbench(const char* name, int& handled, std::string& transition);
  // The name of the frame's own workshop.
  static constexpr const char* GeneralWorkshop = "KVOFrmGeneralWks";

  // The user-feature library's error box, shown on the main window.
  KVOUdfInstantiationError& GetUdfErrorBox() { return _udfErrorBox; }

  // The busy cursor is shown until the next idle moment; here it only counts.
  void SetBusyCursor() { ++_busyCursors; }
  int GetBusyCursorCount() const { return _busyCursors; }

  // The frame's clipboards (KVOCCPClipboard::Type); null for another type. What they hold goes with
  // the frame.
  KVOCCPClipboard* GetClipboard(int type) const;

 private:
  KVODialog* _main = nullptr;      // holds its creation reference
  KVODialog* _document = nullptr;  // owned by the main window
  std::vector<KVOClassHandle<KVOCommandHeader>> _headers;
  KVOClassHandle<KVOVisContextualManager> _contextual;
  KVOCmdWorkshop* _workshop = nullptr;  // holds its creation reference
  std::string _workshopName;
  KVOClassHandle<KVOCCPClipboard> _clipboards[2];
  int _busyCursors = 0;
  KVOUdfInstantiationError _udfErrorBox;
};
