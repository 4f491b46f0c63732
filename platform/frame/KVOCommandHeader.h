#pragma once
// A command header of the frame: a name, a title, and the command it starts, a class of a library made
// by its creation function with the header's argument. The command is asked of the platform's registry
// of classes by name (KVOCreateExternalObject, which records the request): the library's exported
// "fctCreate<class>" (taking the argument pointer, answering the new command), looked up when the
// header starts, unless a function was given to the header. The libraries of the platform's siblings
// are not on this machine: a header of one of them starts a recording stand-in of its command
// (KVOForeignCommand).
//
// A header subscribes to what its availability follows, and its callbacks go with it.
//
// Headers are listed process-wide while they live. A header made while there is a frame is owned by
// the frame from then on (its maker keeps nothing); a clone is never listed.
//
// StartCommand makes the command and starts it: a command that did not choose its father becomes a
// child of the frame's default selector, which starts it; one that did is activated there (its host).
// CommandStarted() is then dispatched on the header, with no notification. Every start is recorded
// process-wide (header, library, class, argument text, and whether a command was made).
#include <vector>

#include "KVOBaseUnknown_WR.h"
#include "KVOCallbackManager.h"
#include "KVOEventSubscriber.h"
#include "KVOString.h"
#include "KVOUnicodeString.h"

class KVOCommand;
class KVOCmdStarter;
class KVOCmdStarterRep;
class KVODialog;

class KVOCommandHeader : public KVOEventSubscriber {
  KVO_DECLARE_CLASS
 public:
  using Factory = KVOCommand* (*)(void* argument);
  struct StartRecord {
    std::string header, argument;
    bool started;
    std::string library, className;
  };
  // Contexts a header may be offered in, beside its availability (SetAvailability).
  static constexpr int ContextKind8 = 8;
  static constexpr int ContextKind16 = 16;

  // The header keeps its own argument text; the command receives a pointer to it.
  KVOCommandHeader(const KVOString& name, const KVOString& library, const KVOString& className,
                   const KVOString& argument = KVOString(),
                   const KVOUnicodeString& title = KVOUnicodeString());
  // The argument is the caller's (a static text or object, or null) and handed over as it is. Bit 1 of
  // the state makes the header available; the state is kept as given for read-back.
  KVOCommandHeader(const KVOString& name, const KVOString& library, const KVOString& className,
                   void* argument, int state);
  ~KVOCommandHeader() override;
  KVOCommandHeader& operator=(const KVOCommandHeader&) = delete;

  // The living header of that name, or null; no reference added. When several live under one name the
  // one made last wins: a workshop's table then takes over what the frame or an earlier run of the
  // table made under the same name.
  static KVOCommandHeader* GetHeaderFromList(const KVOString& name, int flag = 0);
  static std::vector<KVOCommandHeader*> GetHeaders();
  static KVOCallbackEvent CommandStarted();
  static const std::vector<StartRecord>& GetStartRecords();
  static void ClearStartRecords();

  const KVOString& GetName() const { return _name; }
  const KVOString& GetLibrary() const { return _library; }
  const KVOString& GetClassName() const { return _className; }
  // The header's own argument text; empty when it was given an argument pointer instead.
  const KVOString& GetArgument() const { return _argument; }
  // The own text itself: what is written through it is what the next start passes.
  KVOString* GetPtrArgument() { return &_argument; }
  // What the command's creation function receives.
  void* GetArgumentPointer() const { return _argumentPointer; }
  // Back to an own text.
  void SetArgument(const KVOString& argument);
  // The caller's argument, handed over as it is (not owned).
  void SetArgument(void* argument);
  const KVOUnicodeString& GetTitle() const { return _title; }
  int GetState() const { return _state; }

  int IsAvailable() const { return _available ? 1 : 0; }
  void BecomeAvailable() { _available = true; }
  void BecomeUnavailable() { _available = false; }
  // Context kinds (8, 16) turned on or off; they do not change the availability.
  void SetAvailability(int kind, int on);
  int GetAvailability(int kind) const { return (_contexts & kind) == kind && kind ? 1 : 0; }
  // 0 hides the header from toolbars and menus; it can still be found and started.
  void SetVisibility(int visible) { _visible = visible; }
  int GetVisibility() const { return _visible; }
  void SetRepeatability(int repeatable) { _repeatable = repeatable; }
  int GetRepeatability() const { return _repeatable; }
  void SetAuthorizationLevel(int level) { _authorizationLevel = level; }
  int GetAuthorizationLevel() const { return _authorizationLevel; }

  // Used in place of the library's creation function.
  void SetFactory(Factory factory) { _factory = factory; }

  // The resources of the header: the frame's own for every level here; a derived header answers its
  // own file at level 0 and its base's at the level below.
  virtual KVOString GetResourceFile(int level);
  // The framework where the resources are looked for.
  virtual KVOString GetFW();

  // Makes and starts the command; answers it, or null while unavailable, when no creation function is
  // found or when it makes no command (the reason is then in GetLastError). A header that toggles
  // rather than starts (a check header) answers null.
  virtual KVOCommand* StartCommand();
  const std::string& GetLastError() const { return _error; }
  // The last command started, while it lives; null otherwise.
  KVOCommand* GetLastCommand() const;

  // Representations of the header in a menu, a contextual menu or a toolbar: a starter's item under a
  // dialog. Each answers a new representation the starter keeps (KVOCmdStarterRep), or null without a
  // starter; Destroy... ends it.
  virtual KVOCmdStarterRep* CreateMenuRep(KVOCmdStarter* starter, KVODialog* dialog);
  virtual void DestroyMenuRep(KVOCmdStarter* starter);
  virtual KVOCmdStarterRep* CreateCtxMenuRep(KVOCmdStarter* starter, KVODialog* dialog);
  virtual void DestroyCtxMenuRep(KVOCmdStarter* starter);
  virtual KVOCmdStarterRep* CreateToolbarRep(KVOCmdStarter* starter, KVODialog* dialog);
  virtual void DestroyToolbarRep(KVOCmdStarter* starter);

  // A copy of the header's values and state for another representation, owned by the caller.
  virtual KVOCommandHeader* Clone();

 protected:
  // The copy a clone starts from: values, state, availability and contexts; not listed.
  explicit KVOCommandHeader(const KVOCommandHeader* original);
  // The part of StartCommand that makes and starts the command.
  KVOCommand* MakeAndStart();

 private:
  KVOCommand* MakeCommand();
  void Record(bool started);
  KVOCmdStarterRep* CreateRep(KVOCmdStarter* starter, KVODialog* dialog);
  void DestroyRep(KVOCmdStarter* starter);

  KVOString _name, _library, _className, _argument;
  void* _argumentPointer;
  KVOUnicodeString _title;
  int _state = 1;
  bool _available = true;
  int _contexts = 0;
  int _visible = 1;
  int _repeatable = 1;
  int _authorizationLevel = 0;
  Factory _factory = nullptr;
  std::string _error;
  KVOBaseUnknown_WR _last;
};
