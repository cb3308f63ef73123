#pragma once

#include <span>
#include <string_view>

#include "engine/math/math.h"

namespace tide {

class Object;

/// A floor plan drawn in text, north at the top, one character to a square. A blank is rock, '~' is water, '=' is
/// carpet, and anything else is paved. The '@' is at the world's origin.
class CryptMap {
public:
    static constexpr float kSquare = 2;

    explicit CryptMap(std::span<const std::string_view> rows);

    int Rows() const { return static_cast<int>(rows_.size()); }
    int Columns() const { return static_cast<int>(rows_.front().size()); }
    /// Rock, outside the plan.
    char At(int column, int row) const;
    bool IsRock(int column, int row) const { return At(column, row) == ' '; }
    bool IsFloor(int column, int row) const { return !IsRock(column, row) && At(column, row) != '~'; }
    Vec3 Center(int column, int row) const;
    /// The centre of the first square that has that letter.
    Vec3 Find(char letter) const;

private:
    std::span<const std::string_view> rows_;
    Vec3 origin_;
};

/// Builds the floors, water, walls and torches. A wall that has a room behind it, as the camera sees it, is kept low.
Object& BuildCrypt(const CryptMap& map);

}  // namespace tide
