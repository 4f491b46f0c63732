#pragma once
// Makes an object of a class of another library by name, with data for it: the library's
// "fctCreate<class>" (given the data, answering the object), or, for one of the platform's sibling
// libraries (not on this machine), a recording stand-in of it (KVOForeignCommand, never activated).
// Answers the object with one reference for the caller, or null when the library or its creation
// function is missing.
class KVOBaseUnknown;

KVOBaseUnknown* KVOCreateExternalObject(const char* className, const char* libraryName, void* data);
