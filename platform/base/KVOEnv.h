#pragma once
// Environment reads of the platform. Overrides set by tests take precedence over the process
// environment; a reader that caches a value for the whole process does not see later overrides.
#include <string>

// The value, or null when undefined. The text is owned by the platform and stays valid for the process.
const char* KVOGetEnv(const char* name);
// 0 when defined, 1 when not. When value is not null, *value is then the caller's own copy of the text,
// which it frees with free(), or null. Callers free what this hands them, so the text cannot be the
// platform's own.
int KVOGetEnvValue(const char* name, char** value);

// The value as it was at the first read of that name since the process started or the cache was last
// reset: for switches read once. Overrides set later are not seen until a reset.
const char* KVOGetEnvOnce(const char* name);
void KVOResetEnvCache();
// Changes at every reset of the cache, never 0: what a reader kept from KVOGetEnvOnce is stale once it
// differs from the number read then.
unsigned KVOGetEnvCacheGeneration();

// A null value makes the variable undefined whatever the process environment says.
void KVOSetEnvOverride(const char* name, const char* value);
// Lets the process environment show through again for that name.
void KVORemoveEnvOverride(const char* name);
void KVOClearEnvOverrides();

// True only while KVO_DEVELOPMENT_STAGE is defined.
bool KVODevelopmentStage();

// Root of the shipped resources: KVO_RESOURCE_DIR when defined, else the directory set at build time.
std::string KVOGetResourceDir();
