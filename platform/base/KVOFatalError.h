#pragma once
// The end of the process on a programming error: the text and the source place go to the standard
// error, then the process aborts.
[[noreturn]] void KVOFatalError(const char* text, const char* file, int line);
