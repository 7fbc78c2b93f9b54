#pragma once
// Levels from experience: level L (0-based) starts at 100 * L^2 points,
// so 0, 100, 400, 900, 1600, ...
namespace Tarnwick {

// Negative experience (a damaged save) counts as none.
int LevelForExp(int exp);
// How far exp has come from the start of `level` to the start of the next
// one; 0 at the start, towards 1 just before the next level.
float LevelProgress(int exp, int level);

}  // namespace Tarnwick
