#pragma once
// Our pictures, embedded from pictures/.
namespace veskar::images {

inline constexpr const char* embleme = ":/pictures/emblem.svg";
inline constexpr const char* scene = ":/pictures/start-scene.svg";
inline constexpr const char* icone = ":/pictures/fire-engine.svg";

}  // namespace veskar::images
