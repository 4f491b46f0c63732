#pragma once
// A command header of the frame: a name, a title, and the command it starts, a class of a library made
// by its creation function with the header's argument. The creation function is the library's exported
// "fctCreate<class>" (taking a KVOString* argument, answering the new command), looked up when the
// header starts, or one given to the header. Headers are listed process-wide while they live.
//
// StartCommand makes the command and starts it: a command that did not choose its father becomes a
// child of the frame's default selector, which starts it; one that did is activated there (its host).
// CommandStarted() is then dispatched on the header, with no notification. Every start is recorded
// process-wide (header, argument, and whether a command was made), for tests and the host.
#include <vector>

#include "KVOBaseUnknown_WR.h"
#include "KVOCallbackManager.h"
#include "KVOString.h"
#include "KVOUnicodeString.h"

class KVOCommand;

class KVOCommandHeader : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  using Factory = KVOCommand* (*)(KVOString* argument);
  struct StartRecord {
    std::string header, argument;
    bool started;
  };

  KVOCommandHeader(const KVOString& name, const KVOString& library, const KVOString& className,
                   const KVOString& argument = KVOString(),
                   const KVOUnicodeString& title = KVOUnicodeString());
  ~KVOCommandHeader() override;
  KVOCommandHeader(const KVOCommandHeader&) = delete;
  KVOCommandHeader& operator=(const KVOCommandHeader&) = delete;

  // The living header of that name (the last made when several are), or null; no reference added.
  static KVOCommandHeader* GetHeaderFromList(const KVOString& name);
  static std::vector<KVOCommandHeader*> GetHeaders();
  static KVOCallbackEvent CommandStarted();
  static const std::vector<StartRecord>& GetStartRecords();
  static void ClearStartRecords();

  const KVOString& GetName() const { return _name; }
  const KVOString& GetLibrary() const { return _library; }
  const KVOString& GetClassName() const { return _className; }
  const KVOString& GetArgument() const { return _argument; }
  // The argument itself: what is written through it is what the next start passes.
  KVOString* GetPtrArgument() { return &_argument; }
  void SetArgument(const KVOString& argument) { _argument = argument; }
  const KVOUnicodeString& GetTitle() const { return _title; }

  int IsAvailable() const { return _available ? 1 : 0; }
  void BecomeAvailable() { _available = true; }
  void BecomeUnavailable() { _available = false; }

  // Used in place of the library's creation function.
  void SetFactory(Factory factory) { _factory = factory; }

  // E_FAIL while unavailable, when no creation function is found or when it makes no command (the
  // reason is then in GetLastError); S_OK once started.
  HRESULT StartCommand();
  const std::string& GetLastError() const { return _error; }
  // The last command started, while it lives; null otherwise.
  KVOCommand* GetLastCommand() const;

 private:
  Factory FindFactory();

  KVOString _name, _library, _className, _argument;
  KVOUnicodeString _title;
  bool _available = true;
  Factory _factory = nullptr;
  std::string _error;
  KVOBaseUnknown_WR _last;
};
