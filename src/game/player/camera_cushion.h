#pragma once
// The follow camera's cushion: invisible boxes a little larger than the walls, on a layer of their own that only
// the camera's casts see. The camera stops at the cushion, so its near plane never reaches into a wall, also when
// its boom grazes the wall at a shallow angle.
namespace filiz {

inline constexpr int kCameraCushionLayer = 11;
/// Metres that a cushion stands out from the face of what it covers: twice the half diagonal of the camera's near
/// plane, and well under the child's radius, so that the camera's pivot above a child at a wall stays outside it.
inline constexpr float kCameraCushion = 0.12f;

}  // namespace filiz
