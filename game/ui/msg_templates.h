#pragma once
// Object templates of the two message rows the message controller pools.
namespace Tarnwick {

inline constexpr const char* kItemMsgTemplate = "ItemMsg";
inline constexpr const char* kInfoMsgTemplate = "InfoMsg";

// Registers both rows and the sprites they use; registering again replaces them.
void RegisterMsgTemplates();

}  // namespace Tarnwick
