#pragma once
// The frame's automatic save, told that a unit of work was committed; headless it counts the commits.
void KVOFecAutoSaveCommit();
int KVOFecAutoSaveCommitCount();
