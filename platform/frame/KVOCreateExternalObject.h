#pragma once
// Makes an object of a class of another library by name, with data for it: the library's
// "fctCreate<class>" (given the data, answering the object), or, for one of the platform's sibling
// libraries (not on this machine), a recording stand-in of it (KVOForeignCommand, never activated),
// which keeps the data. Answers the object with one reference for the caller, or null when the library
// or its creation function is missing, or when the function makes nothing; the second form then says
// why. Every request is recorded process-wide, with the data as given: what the object may read
// through it after the call must outlive the call.
#include <string>
#include <vector>

#include "KVOBaseUnknown_WR.h"

KVOBaseUnknown* KVOCreateExternalObject(const char* className, const char* libraryName, void* data);
KVOBaseUnknown* KVOCreateExternalObject(const char* className, const char* libraryName, void* data,
                                        std::string& why);

struct KVOExternalObjectRecord {
  std::string className, library;
  void* data;
  // The object made, while it lives.
  KVOBaseUnknown_WR object;
};
const std::vector<KVOExternalObjectRecord>& KVOGetExternalObjectRecords();
void KVOClearExternalObjectRecords();
