/*
 * Keeps the process-wide list of headers and turns a header into a running command. A start checks
 * the availability, has MakeCommand build the object from the factory or the library, notes the
 * outcome in the start records, activates the command through the default selector, by itself or
 * under its chosen father, and finally dispatches CommandStarted. The menu, contextual menu and
 * toolbar methods all lead to CreateRep and DestroyRep, so they share the starter's single slot.
 */
#include "KVOCommandHeader.h"

#include <algorithm>

#include "KVOApplicationFrame.h"
#include "KVOCmdStarter.h"
#include "KVOCmdStarterRep.h"
#include "KVOCommand.h"
#include "KVOCommandDeletion.h"
#include "KVOCommandSelector.h"
#include "KVOCreateExternalObject.h"

KVO_IMPLEMENT_CLASS(KVOCommandHeader, Implementation, KVOEventSubscriber)

namespace {
// A local static is built on the first call, so a header constructed during static initialisation
// already finds its list.
std::vector<KVOCommandHeader*>& Headers() {
  static std::vector<KVOCommandHeader*> headers;
  return headers;
}
std::vector<KVOCommandHeader::StartRecord>& Starts() {
  static std::vector<KVOCommandHeader::StartRecord> starts;
  return starts;
}
}  // namespace

// The argument pointer aims at this object's own text, so a later change of that text reaches the
// next command without setting the pointer again.
KVOCommandHeader::KVOCommandHeader(const KVOString& name, const KVOString& library,
                                   const KVOString& className, const KVOString& argument,
                                   const KVOUnicodeString& title)
    : _name(name),
      _library(library),
      _className(className),
      _argument(argument),
      _argumentPointer(&_argument),
      _title(title.IsEmpty() ? KVOUnicodeString(name.str()) : title) {
  Headers().push_back(this);
  if (KVOApplicationFrame* frame = KVOApplicationFrame::GetFrame()) frame->AdoptHeader(this);
}

// Only the lowest bit of the state decides availability: 1 and 3 start available, 0 and 2
// unavailable. The own text stays empty, so start records show no argument.
KVOCommandHeader::KVOCommandHeader(const KVOString& name, const KVOString& library,
                                   const KVOString& className, void* argument, int state)
    : _name(name),
      _library(library),
      _className(className),
      _argumentPointer(argument),
      _title(name.str()),
      _state(state),
      _available((state & 1) != 0) {
  Headers().push_back(this);
  if (KVOApplicationFrame* frame = KVOApplicationFrame::GetFrame()) frame->AdoptHeader(this);
}

// A pointer to the original's own text is aimed at the copy's text instead; otherwise the clone
// would depend on the original's lifetime and later edits. A caller's pointer is copied unchanged.
// The last error and last command start empty.
KVOCommandHeader::KVOCommandHeader(const KVOCommandHeader* original)
    : _name(original->_name),
      _library(original->_library),
      _className(original->_className),
      _argument(original->_argument),
      _argumentPointer(original->_argumentPointer == &original->_argument ? &_argument
                                                                          : original->_argumentPointer),
      _title(original->_title),
      _state(original->_state),
      _available(original->_available),
      _contexts(original->_contexts),
      _visible(original->_visible),
      _repeatable(original->_repeatable),
      _authorizationLevel(original->_authorizationLevel),
      _factory(original->_factory) {}

KVOCommandHeader::~KVOCommandHeader() {
  // A clone was never listed, so for it this erases nothing.
  std::erase(Headers(), this);
}

KVOCommandHeader* KVOCommandHeader::GetHeaderFromList(const KVOString& name, int) {
  auto it = std::find_if(Headers().rbegin(), Headers().rend(), [&](auto* h) { return h->_name == name; });
  return it == Headers().rend() ? nullptr : *it;
}

std::vector<KVOCommandHeader*> KVOCommandHeader::GetHeaders() {
  return Headers();
}

KVOCallbackEvent KVOCommandHeader::CommandStarted() {
  return "KVOCommandHeaderCommandStarted";
}

const std::vector<KVOCommandHeader::StartRecord>& KVOCommandHeader::GetStartRecords() {
  return Starts();
}

void KVOCommandHeader::ClearStartRecords() {
  Starts().clear();
}

void KVOCommandHeader::SetArgument(const KVOString& argument) {
  _argument = argument;
  _argumentPointer = &_argument;
}

void KVOCommandHeader::SetArgument(void* argument) {
  // Emptying the own text keeps GetArgument and the start records from showing a text that is no
  // longer passed.
  _argument = KVOString();
  _argumentPointer = argument;
}

// Kinds are bits: with 8 set, turning on 16 gives 24, and turning off 8 then leaves 16.
void KVOCommandHeader::SetAvailability(int kind, int on) {
  if (on)
    _contexts |= kind;
  else
    _contexts &= ~kind;
}

KVOString KVOCommandHeader::GetResourceFile(int) {
  return "KVOCommandHeader";
}

KVOString KVOCommandHeader::GetFW() {
  return KVO_FRAMEWORK;
}

KVOCommand* KVOCommandHeader::GetLastCommand() const {
  return dynamic_cast<KVOCommand*>(_last.Raw());
}

KVOCommand* KVOCommandHeader::MakeCommand() {
  // A factory takes precedence: no library is loaded and no external object request is recorded.
  if (_factory) {
    KVOCommand* command = _factory(_argumentPointer);
    if (!command) _error = "the creation function made no command";
    return command;
  }
  KVOBaseUnknown* made =
      KVOCreateExternalObject(_className.c_str(), _library.c_str(), _argumentPointer, _error);
  auto* command = dynamic_cast<KVOCommand*>(made);
  if (made && !command) {
    _error = "fctCreate" + _className.str() + " made no command";
    made->Release();  // the creation reference
  }
  return command;
}

void KVOCommandHeader::Record(bool started) {
  Starts().push_back({_name.str(), _argument.str(), started, _library.str(), _className.str()});
}

KVOCommand* KVOCommandHeader::StartCommand() {
  return MakeAndStart();
}

KVOCommand* KVOCommandHeader::MakeAndStart() {
  _error.clear();
  // Activation or a callback may release the header; this reference keeps its members usable until
  // the return.
  KVOBaseUnknown_var keep(this);
  if (!_available) {
    _error = "the header is unavailable";
    Record(false);
    return nullptr;
  }
  KVOCommand* command = MakeCommand();
  if (!command) {
    Record(false);
    return nullptr;
  }
  _last = command;
  // Recorded before activation, so a start nested in this one is listed after it.
  Record(true);
  KVOClassHandle<KVOCommand> alive(command);
  // A command can ask for its own end while being constructed, as KVOCommandSetCmd does. It is
  // then not activated, yet CommandStarted still goes out.
  if (!command->IsDestructionRequested()) {
    // The selector makes itself the father of what it starts, so only a fatherless command may go
    // to it.
    if (!command->GetFather()) {
      if (KVOCommandSelector* selector = KVOCommandSelector::GetDefaultCommandSelectorInstance())
        selector->StartCommand(command);
      else
        command->ActivateNow(nullptr, nullptr);
    } else if (!command->IsActive()) {
      command->DeliverActivation(nullptr, command->GetActivationCount());
    }
  }
  KVOCallbackManager* manager = GetCallbackManager(false);
  if (manager && manager->HasClients(CommandStarted())) manager->DispatchCallbacks(CommandStarted(), nullptr);
  return GetLastCommand();
}

KVOCmdStarterRep* KVOCommandHeader::CreateRep(KVOCmdStarter* starter, KVODialog* dialog) {
  return starter ? new KVOCmdStarterRep(starter, dialog, this) : nullptr;
}

void KVOCommandHeader::DestroyRep(KVOCmdStarter* starter) {
  if (!starter || !starter->GetRep()) return;
  // The slot is emptied at once although the command lives on until its delayed end. Its
  // destructor then finds that the slot is not its own and leaves a newer representation alone.
  KVOCommandDeletion(starter->GetRep());
  starter->ClearRep();
}

KVOCmdStarterRep* KVOCommandHeader::CreateMenuRep(KVOCmdStarter* starter, KVODialog* dialog) {
  return CreateRep(starter, dialog);
}
void KVOCommandHeader::DestroyMenuRep(KVOCmdStarter* starter) {
  DestroyRep(starter);
}
KVOCmdStarterRep* KVOCommandHeader::CreateCtxMenuRep(KVOCmdStarter* starter, KVODialog* dialog) {
  return CreateRep(starter, dialog);
}
void KVOCommandHeader::DestroyCtxMenuRep(KVOCmdStarter* starter) {
  DestroyRep(starter);
}
KVOCmdStarterRep* KVOCommandHeader::CreateToolbarRep(KVOCmdStarter* starter, KVODialog* dialog) {
  return CreateRep(starter, dialog);
}
void KVOCommandHeader::DestroyToolbarRep(KVOCmdStarter* starter) {
  DestroyRep(starter);
}

KVOCommandHeader* KVOCommandHeader::Clone() {
  return new KVOCommandHeader(this);
}
