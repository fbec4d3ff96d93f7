/*
 * Packs rectangles onto shelves, filling each row left to right and opening the next one below its
 * tallest item.
 */
#include "AtlasPacker.h"

#include <algorithm>

namespace resgen {

int AtlasPacker::pack(std::vector<PackItem>& items, int textureWidth)
{
    std::vector<PackItem*> order;
    // Sorting pointers leaves the caller's vector in its own order.
    for (auto& it : items) order.push_back(&it);
    std::stable_sort(order.begin(), order.end(), [](const PackItem* a, const PackItem* b) {
        if (a->height != b->height) return a->height > b->height;
        return a->name < b->name;
    });
    int x = kPadding, y = kPadding, shelf = 0;
    for (PackItem* it : order) {
        if (it->width + 2 * kPadding > textureWidth) return -1;
        if (x + it->width + kPadding > textureWidth) {
            x = kPadding;
            y += shelf + kPadding;
            shelf = 0;
        }
        it->x = x;
        it->y = y;
        x += it->width + kPadding;
        shelf = std::max(shelf, it->height);
    }
    // An empty list still gives 4, the two margins of 2.
    return y + shelf + kPadding;
}

} // namespace resgen
