#include "KVOCommandHeader.h"

#include <algorithm>

#include "KVOCommand.h"
#include "KVOCommandSelector.h"
#include "KVOLibraryManager.h"

KVO_IMPLEMENT_CLASS(KVOCommandHeader, Implementation, KVOBaseUnknown)

namespace {
std::vector<KVOCommandHeader*>& Headers() {
  static std::vector<KVOCommandHeader*> headers;
  return headers;
}
std::vector<KVOCommandHeader::StartRecord>& Starts() {
  static std::vector<KVOCommandHeader::StartRecord> starts;
  return starts;
}
}  // namespace

KVOCommandHeader::KVOCommandHeader(const KVOString& name, const KVOString& library,
                                   const KVOString& className, const KVOString& argument,
                                   const KVOUnicodeString& title)
    : _name(name),
      _library(library),
      _className(className),
      _argument(argument),
      _title(title.IsEmpty() ? KVOUnicodeString(name.str()) : title) {
  Headers().push_back(this);
}

KVOCommandHeader::~KVOCommandHeader() {
  std::erase(Headers(), this);
}

KVOCommandHeader* KVOCommandHeader::GetHeaderFromList(const KVOString& name) {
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

KVOCommand* KVOCommandHeader::GetLastCommand() const {
  return dynamic_cast<KVOCommand*>(_last.Raw());
}

KVOCommandHeader::Factory KVOCommandHeader::FindFactory() {
  if (_factory) return _factory;
  const std::string symbol = "fctCreate" + _className.str();
  if (!KVOLibraryManager::Load(_library.c_str())) {
    _error = "library " + _library.str() + " cannot be loaded: " + KVOLibraryManager::LastError();
    return nullptr;
  }
  auto factory = reinterpret_cast<Factory>(KVOLibraryManager::FindSymbol(_library.c_str(), symbol.c_str()));
  if (!factory) _error = symbol + " is not in " + _library.str();
  return factory;
}

HRESULT KVOCommandHeader::StartCommand() {
  _error.clear();
  KVOBaseUnknown_var keep(this);
  auto record = [this](bool started) { Starts().push_back({_name.str(), _argument.str(), started}); };
  if (!_available) {
    _error = "the header is unavailable";
    record(false);
    return E_FAIL;
  }
  Factory factory = FindFactory();
  KVOCommand* command = factory ? factory(&_argument) : nullptr;
  if (!command) {
    if (_error.empty()) _error = "fctCreate" + _className.str() + " made no command";
    record(false);
    return E_FAIL;
  }
  _last = command;
  record(true);
  KVOClassHandle<KVOCommand> alive(command);
  if (!command->IsDestructionRequested()) {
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
  return S_OK;
}
