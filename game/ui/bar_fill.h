#pragma once
// How the HUD shows a bar's ratio: the fill clamped to [0, 1] (not a number
// reads as empty) and the percentage beside it, rounded up (a third is 34).
namespace Tarnwick {

float BarFill(float ratio);
int BarPercent(float fill);

}  // namespace Tarnwick
