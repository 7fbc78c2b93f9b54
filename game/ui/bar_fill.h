#pragma once
// How the HUD shows a bar's ratio: the fill clamped to [0, 1] (not a number
// reads as empty) and the percentage beside it, rounded up (a third is 34)
// except within 0.01 of a whole percent, which is that percent (90.00006 is 90).
namespace Tarnwick {

float BarFill(float ratio);
int BarPercent(float fill);

}  // namespace Tarnwick
