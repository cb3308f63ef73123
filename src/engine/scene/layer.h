/*
 * Keeps a set of layers in one 32-bit word, bit n standing for layer n, so that membership, union
 * and complement are single bit operations.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

namespace tide {

/// One of 32 groups of objects, which the game names: `constexpr Layer kGround{3};`.
enum class Layer : std::uint8_t { Default = 0 };

/// A set of layers.
class LayerMask {
public:
    constexpr LayerMask() = default;
    // Layer 3 gives 1 << 3 = 8. A layer must stay below 32, since shifting by the full width is
    // undefined. Left implicit so that a lone layer passes as a mask.
    constexpr LayerMask(Layer layer) : bits_(1u << static_cast<int>(layer)) {}
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (Layer layer : layers) bits_ |= LayerMask(layer).bits_;
    }

    static constexpr LayerMask All() { return ~LayerMask(); }

    constexpr bool Contains(Layer layer) const { return (bits_ & LayerMask(layer).bits_) != 0; }
    constexpr std::uint32_t Bits() const { return bits_; }
    constexpr LayerMask operator~() const { return FromBits(~bits_); }
    constexpr LayerMask operator|(LayerMask other) const { return FromBits(bits_ | other.bits_); }

private:
    static constexpr LayerMask FromBits(std::uint32_t bits) {
        LayerMask mask;
        mask.bits_ = bits;
        return mask;
    }

    std::uint32_t bits_ = 0;
};

}  // namespace tide
