#pragma once
// 1 while the main journal recorder replays a journal, else 0 (also when there is no recorder).
int KVOScriptIsReplaying();
