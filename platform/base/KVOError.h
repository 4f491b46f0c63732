#pragma once
// Errors are components thrown as pointers: the thrower makes one with new (it starts with the one
// reference the catcher owns), and the catcher flushes it, after showing it if it wants to. A flushed error
// is gone, so one that nobody flushes shows up as a component still alive.
#include <string>
#include <vector>

#include "KVOBaseUnknown.h"
#include "KVOUnicodeString.h"

class KVOError : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOError();
  explicit KVOError(const KVOUnicodeString& text);
  // An error whose text is the message of a catalog's key, with the parameters given since.
  KVOError(const char* key, const char* catalog);
  KVOError(const KVOError&) = delete;
  KVOError& operator=(const KVOError&) = delete;

  // The callers' argument asks for the text with its parameters, which is the only text an error has here.
  virtual KVOUnicodeString GetMessageText(int withParameters = 1) const;
  void SetMessageText(const KVOUnicodeString& text) { _text = text; }
  // The parameters of a catalog message, in order.
  void SetNLSParameters(int count, const KVOUnicodeString* parameters);
  const std::string& GetMessageKey() const { return _key; }
  const std::string& GetMessageCatalog() const { return _catalog; }

  // Drops the catcher's reference; the error is deleted unless someone else kept one.
  void Flush();

 protected:
  // Only Flush (through Release) deletes an error.
  ~KVOError() override;

 private:
  KVOUnicodeString _text;
  std::string _key, _catalog;
  std::vector<KVOUnicodeString> _parameters;
};

inline void KVOFlushError(KVOError* error) {
  if (error) error->Flush();
}

// For an entry point that nothing may leave, inside its catch (...): the text of the exception being
// handled (a platform error is flushed). Never throws; the text is left empty when even it cannot be made.
void KVODescribeCurrentException(std::string& text) noexcept;

// Only KVOError pointers (and those of its subclasses) are caught; every other exception passes through.
//   KVOTry { ... } KVOCatch(KVOError, err) { ...; err->Flush(); } KVOEndTry;
#define KVOTry try
#define KVOCatch(ErrorClass, var) catch (ErrorClass * var)
#define KVOEndTry
#define KVOThrow(error) throw(error)

// Runs the step; a platform error it raises is flushed, every other exception passes on.
template <class Step>
void KVOFlushingErrors(Step step) {
  KVOTry {
    step();
  }
  KVOCatch(KVOError, error) {
    error->Flush();
  }
  KVOEndTry;
}
