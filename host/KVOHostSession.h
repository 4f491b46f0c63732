#pragma once
// The frame's stand-in: a session loads the system's library and, for a script, keeps an application
// with its frame, layout, command selector and journal recorder, the documents opened with their
// editors, tree windows and viewers, and runs the idle pump when a script asks for it.
#include <deque>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "KVOHandle.h"

class KVOInteractiveApplication;
class KVOApplicationFrame;
class KVOCommandSelector;
class KVODialog;
class KVODocument;
class KVOFrmEditor;
class KVOFrmLayout;
class KVOFrmNavigGraphicWindow;
class KVONavigController;
class KVOFrmWindow;
class KVOPathElement;
class KVOHostScript;
class KVOHostWindowWatch;
class KVONotification;
class KVORecord;
class KVOViewer;

class KVOHostSession {
 public:
  explicit KVOHostSession(std::string libraryName = "KVOHalvorn");
  ~KVOHostSession();
  KVOHostSession(const KVOHostSession&) = delete;
  KVOHostSession& operator=(const KVOHostSession&) = delete;

  // Loads the library and prints what it registered; false (with a message on stderr) on failure.
  bool Load();
  void PrintRegistrations() const;
  // Unloads the library; false (with a message on stderr) when components made through it are still
  // alive, when the library stays in the process, or when its load-time components outlive it.
  bool Unload();

  // Runs a script (see help) in a frame made for it and let go at the end. Answers the number of
  // lines that failed.
  int RunScript(std::istream& in, std::ostream& out, std::ostream& err);
  // The actions a script offers, for help texts.
  static void PrintScriptHelp(std::ostream& out);

 private:
  struct Document;
  void OpenFrame();
  void CloseFrame();
  // The frame's layout, made once until released.
  void MakeLayout();
  void ReleaseLayout();
  void AddActions(KVOHostScript& script, std::ostream& out);
  bool Adopt(KVODocument* document, const std::string& name, std::ostream& out, std::string& error);
  // The document's window and editor go, then the document leaves the session; the last document
  // left becomes current.
  void Close(Document* document, std::ostream& out);
  Document* Current();
  void MakeCurrent(Document* document);
  // The document's window the user looks at: the current window when it is one of the document's,
  // else its first; null when it has none.
  KVOFrmNavigGraphicWindow* WindowOf(Document* document) const;
  // The same, with the reason when there is none (no document, or a document without a window).
  KVOFrmNavigGraphicWindow* ShownWindow(Document* document, std::string& error) const;
  // The tree of that window, or null with error set.
  KVONavigController* ShownTree(Document* document, std::string& error) const;
  // A path of the current document's features from their names, as Part/Body/Pad (a new path with one
  // reference); null with the reason.
  KVOPathElement* ResolvePath(const std::string& text, std::string& error);
  // Makes the path the document's selection and tells the running command, as a user's pick does.
  // The path becomes the selection; the active command hears of it through pick, or a selection of the
  // path when null.
  void SelectPath(Document* d, KVOPathElement* path, KVONotification* pick = nullptr);
  // A panel by its name, else a dialog of the main window or of the running command; null when none.
  KVODialog* FindDialog(const std::string& name) const;
  // Runs a report topic of the library on the document; false with the reason.
  bool RunReport(const std::string& topic, KVODocument* document, const std::vector<std::string>& args,
                 std::ostream& out, std::string& error);

  // Makes UI-active the path a document named when it opened without a window, once the window made
  // current is its first.
  void ActivateOnFirstWindow(KVOFrmWindow* window, std::ostream& out);

  std::string _library;
  bool _loaded = false;
  long _liveBefore = 0;
  KVOInteractiveApplication* _app = nullptr;
  KVOApplicationFrame* _frame = nullptr;
  KVOFrmLayout* _layout = nullptr;
  KVOCommandSelector* _selector = nullptr;
  std::unique_ptr<KVORecord> _record;
  std::vector<std::unique_ptr<Document>> _documents;
  std::deque<int> _answers;
  std::vector<std::string> _unexpected;  // notices shown while no answer was queued
  KVOClassHandle<KVOHostWindowWatch> _windowWatch;
};
