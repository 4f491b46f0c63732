#pragma once
// Reads a cached graphic stream. Answers the root rep with one reference for the caller and the header
// in *header (one reference for the caller too). The buffer is untrusted: a bad, truncated or overlong
// stream answers null with *header null, and builds nothing that outlives the call.
#include <cstddef>

class KVORep;
class KVOPvgHeader;

KVORep* KVOReadPvgWithHeader(const void* buffer, std::size_t size, KVOPvgHeader** header);
