#pragma once
// The plain shapes behind cells and message rows, painted by code into the
// UI's sprite atlas under these names. Their colour is in the picture, so the
// images themselves stay white and fades only touch their alpha.
namespace Tarnwick::inventory_sprites {

inline constexpr const char* kCellBack = "InvCellBack";
inline constexpr const char* kCellFrame = "InvCellFrame";
inline constexpr const char* kPanel = "InvPanel";  // a dark plate for message rows and panels

// Defines the pictures above; defining again repaints the same pictures.
void DefineInventorySprites();

}  // namespace Tarnwick::inventory_sprites
