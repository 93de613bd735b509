#pragma once

#include <cstddef>

#include "engine/render/image.h"

namespace Testing {

/// Copies the colour of every pixel of `cell` into `sheet` with the cell's top left at (left, top),
/// for the tools that draw many small pictures into one.
inline void Blit(const Engine::Image& cell, Engine::Image& sheet, int left, int top) {
    for (int y = 0; y < cell.height; ++y) {
        for (int x = 0; x < cell.width; ++x) {
            auto to = (static_cast<std::size_t>(top + y) * static_cast<std::size_t>(sheet.width) +
                       static_cast<std::size_t>(left + x)) *
                      static_cast<std::size_t>(sheet.channels);
            auto from = (static_cast<std::size_t>(y) * static_cast<std::size_t>(cell.width) +
                         static_cast<std::size_t>(x)) *
                        static_cast<std::size_t>(cell.channels);
            for (int c = 0; c < 3; ++c)
                sheet.pixels[to + static_cast<std::size_t>(c)] =
                    cell.pixels[from + static_cast<std::size_t>(c)];
        }
    }
}

}  // namespace Testing
