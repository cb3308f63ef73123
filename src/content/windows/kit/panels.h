#pragma once

#include <string>

#include "content/windows/kit/skin.h"
#include "engine/ui/placement.h"

namespace tide {

class Image;
class Object;
class ScrollView;

Image& AddImage(Object& parent, std::string name, const Placement& placement, Sprite sprite = {}, Color tint = kWhite);
/// An icon of assets/icons, in an object named "Icon". Leave `icon` empty when the rules set the sprite.
Image& AddIcon(Object& parent, std::string icon, const Placement& placement);
Object& AddPanel(Object& parent, std::string name, const Placement& placement, Surface surface = Surface::Card);

// The `Make` forms fill an object that exists already, such as the root of an entry prefab.
Object& MakePanel(Object& object, const Placement& placement, Surface surface = Surface::Card);
Object& MakeRow(Object& object, float spacing = 8, Insets padding = {}, Vec2 alignment = Pin::kCenter);
Object& MakeColumn(Object& object, float spacing = 8, Insets padding = {}, Vec2 alignment = Pin::kCenter);
/// Makes a row as wide, or a column or grid as tall, as its children need.
Object& FitContent(Object& object);

// Give their children `Sized` placements, where a side of 0 takes the room there is.
Object& AddRow(Object& parent, std::string name, const Placement& placement, float spacing = 8,
               Vec2 alignment = Pin::kCenter);
Object& AddColumn(Object& parent, std::string name, const Placement& placement, float spacing = 8,
                  Vec2 alignment = Pin::kCenter);
Object& AddGrid(Object& parent, std::string name, const Placement& placement, int columns, Vec2 cellSize,
                float spacing = 8);

/// A sunken area that scrolls up and down. Give it a list or a grid.
ScrollView& AddScrollView(Object& parent, std::string name, const Placement& placement);
/// Content for a scroll view, which grows with its children. The first that is added is the one that scrolls.
Object& AddScrollList(ScrollView& view, std::string name = "Content", float spacing = 8);
Object& AddScrollGrid(ScrollView& view, std::string name, int columns, Vec2 cellSize, float spacing = 8);

/// Golden rays that turn slowly; add it before the reward that it sets off.
Image& AddSunburst(Object& parent, const Placement& placement);

}  // namespace tide
