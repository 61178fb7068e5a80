// The roadmap: the map of the valley with its eight regions and the road that
// runs through the 80 level points in level order, and the waypoint pictures
// the game draws on those points.
#pragma once

#include <filesystem>

#include "common/image_io.h"
#include "pictures/paint.h"

namespace art {

constexpr int kLevels = 80;
constexpr int kMapWidth = 1024, kMapHeight = 768;

// Centre of the point of level 1..80 on the map, in screen pixels (the game places its
// waypoints there).
pictures::Point levelPoint(int level);

// The map picture without waypoints.
tools::RgbaImage roadmapPicture();

// Waypoint pictures: the square's side and the disc's diameter, for a level and for the last
// level of a chapter (a stage). The game hit-tests the active level waypoint's opaque disc.
constexpr int kWaypointSize = 52, kWaypointDiscDiameter = 30;
constexpr int kStageWaypointSize = 64, kStageDiscDiameter = 40;

// A waypoint: gold and glowing when `active` (the furthest level), violet otherwise; a
// `stage` waypoint is larger, ringed in ruby and carries a gem.
tools::RgbaImage waypointPicture(bool active, bool stage);

// data/roadmap/roadmap.png, and contact/roadmap_points.png: the map with every waypoint
// on its point, for review.
void writeRoadmap(const std::filesystem::path& out);

}  // namespace art
